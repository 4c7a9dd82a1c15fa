/*
 * Runs the program and, once it has started, shows the main menu window.
 */
#include "common/application.h"
#include "kalvori2/app.h"
#include "kalvori2/menuprincipal.h"

int main(int argc, char** argv)
{
    return kv::RunProgram(argc, argv, kalvori2::App(), [] { kalvori2::App().Get<kalvori2::Form1>().Show(); });
}
