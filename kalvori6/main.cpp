#include "common/application.h"
#include "kalvori6/app.h"
#include "kalvori6/menuprincipal.h"

// Starts the program with its App object and shows the menu window Form1 at start-up.
int main(int argc, char** argv)
{
    return kv::RunProgram(argc, argv, kalvori6::App(), [] { kalvori6::App().Get<kalvori6::Form1>().Show(); });
}
