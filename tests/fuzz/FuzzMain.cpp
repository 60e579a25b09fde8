// What every fuzz target shares: an application object (some decoders translate their
// messages or read the application's name), made once before the first input.
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Only the program's name: libFuzzer's own options are no Qt arguments.
    static int appArgc = 1;
    static char *appArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    static QCoreApplication application(appArgc, appArgv);
    QCoreApplication::setApplicationName(QStringLiteral("pelko-fuzz"));
    return 0;
}
