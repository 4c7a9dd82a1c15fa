/*
 * Runs the program on kalvori5's App, with a start action that shows Form1.
 */
#include "common/application.h"
#include "kalvori5/app.h"
#include "kalvori5/menuprincipal.h"

int main(int argc, char** argv)
{
    return kv::RunProgram(argc, argv, kalvori5::App(), [] { kalvori5::App().Get<kalvori5::Form1>().Show(); });
}
