#pragma once
// The command line of tesmor-server: serve, seed-demo and create-facility.

/// Runs the program; returns its exit code.
int runServerCli(int argc, char** argv);
