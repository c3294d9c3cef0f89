// Under -DSANITIZE=ON, LeakSanitizer reads these suppressions at exit in
// every test executable. The display, GL and audio libraries SDL loads keep
// allocations to the end of the process by design; they are suppressed by
// library, so a leak of our own still fails its test.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libSDL2\n"
         "leak:libX11\n"
         "leak:libxcb\n"
         "leak:libGLX\n"
         "leak:libGLdispatch\n"
         "leak:libEGL\n"
         "leak:libgallium\n"
         "leak:libdbus\n"
         "leak:libfontconfig\n"
         "leak:libpulse\n"
         "leak:libasound\n";
}
