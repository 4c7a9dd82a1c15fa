/*
 * Starts the program's runtime and shows the main menu window first.
 */
#include "common/application.h"
#include "kalvori4/app.h"
#include "kalvori4/menuprincipal.h"

int main(int argc, char** argv)
{
    return kv::RunProgram(argc, argv, kalvori4::App(), [] { kalvori4::App().Get<kalvori4::Form1>().Show(); });
}
