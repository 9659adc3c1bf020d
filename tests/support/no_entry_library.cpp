// A loadable library without the engine's entry point, for the loader tests.
extern "C" __attribute__((visibility("default"))) int orvex_not_the_entry_point(int value) { return value; }
