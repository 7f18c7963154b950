// Linked into every program of a sanitizer build.

// Drivers stay loaded until the end, so that what they leak still has a name in the report.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() {  // NOLINT: the runtime asks for this name
  return "leak:libdbus-1.so\nleak:_dri.so\nleak:libEGL_mesa.so\nleak:libLLVM\n";
}

// The leak check's record of the thread-local blocks of libraries loaded later, such as the GL
// driver, can go stale after a relaunch, and its tracer then crashes reading one at exit. Those
// blocks hold only the driver's own data, whose leaks are set aside above.
extern "C" const char* __asan_default_options() {  // NOLINT: the runtime asks for this name
  return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }  // NOLINT

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }  // NOLINT
