/*
 * Runs the kalvori3 program and shows its main menu, Form1, once it starts.
 */
#include "common/application.h"
#include "kalvori3/app.h"
#include "kalvori3/menuprincipal.h"

int main(int argc, char** argv)
{
    return kv::RunProgram(argc, argv, kalvori3::App(), [] { kalvori3::App().Get<kalvori3::Form1>().Show(); });
}
