/*
 * Builds the program object from the command-line arguments and returns the result of its run.
 */
#include "app/TPlot.h"

int main(int argc, char** argv) {
    zv::TPlot plot(argc, argv);
    return plot.Run();
}
