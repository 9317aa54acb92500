// A second start of the program in miniature: it hands its joined arguments
// to the running instance named by ZV_INSTANCE_NAME and ends with 0, or, when
// none runs, becomes the running instance itself and ends with 3.
#include <cstdio>
#include <cstdlib>

#include "platform/Application.h"

int main(int argc, char** argv) {
    zv::platform::Application app(argc, argv);
    const char* name = std::getenv("ZV_INSTANCE_NAME");
    if (!name) return 2;
    if (app.HandOverToRunningInstance(app.JoinedArguments(), name)) return 0;
    std::puts("first");
    return 3;
}
