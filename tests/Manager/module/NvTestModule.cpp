// A shared object that the manager tests load, so that a module folder
// other than the application folder exists.
extern "C" __attribute__((visibility("default"))) int NvTestModuleAnswer()
{
    return 42;
}
