/// The SVG renderer keeps the fonts that it has matched until the process ends, and fontconfig links their parts by
/// offsets, which LeakSanitizer cannot follow. The other test programs, where the engine calls fontconfig itself, have
/// no such exception.
extern "C" const char* __lsan_default_suppressions() // NOLINT: the sanitizer's name
{
    return "leak:libfontconfig.so\n";
}
