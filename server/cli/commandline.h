#pragma once
// The command line of tesmor-server: serve, seed-demo, create-facility, backup and migrate.

/// Runs the program; returns its exit code.
int runServerCli(int argc, char** argv);
