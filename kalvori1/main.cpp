/*
 * Starts the program and shows the main menu window, Form1.
 */
#include "common/application.h"
#include "kalvori1/app.h"
#include "kalvori1/menuprincipal.h"

int main(int argc, char** argv)
{
    return kv::RunProgram(argc, argv, kalvori1::App(), [] { kalvori1::App().Get<kalvori1::Form1>().Show(); });
}
