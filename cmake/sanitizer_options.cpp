// Linked into every program of a sanitizer build.

// Drivers stay loaded until the end, so that what they leak still has a name in the report.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() {  // NOLINT: the runtime asks for this name
  return "leak:libdbus-1.so\nleak:_dri.so\nleak:libEGL_mesa.so\nleak:libLLVM\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }  // NOLINT

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }  // NOLINT
