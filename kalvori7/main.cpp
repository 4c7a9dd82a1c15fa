/*
 * Runs the kalvori7 program and shows its main menu, Form1, once it has started.
 */
#include "common/application.h"
#include "kalvori7/app.h"
#include "kalvori7/menuprincipal.h"

int main(int argc, char** argv)
{
    return kv::RunProgram(argc, argv, kalvori7::App(), [] { kalvori7::App().Get<kalvori7::Form1>().Show(); });
}
