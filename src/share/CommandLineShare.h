#pragma once

#include "share/ShareRequest.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

namespace pelko::share {

// What `pelko-share [--title T] LINK|FILE|TEXT…` shares, with text piped to it: what the command
// line gives is shown at once; standard input is read only when its first bytes come within a
// short time (a pipe left open that sends nothing keeps nothing waiting), and what it brings
// joins the share.
namespace CommandLineShare {

// How long standard input has to start sending.
inline constexpr int kInputWaitMs = 750;

struct Intake {
    std::function<void(QList<ShareItem>)> add; // items for the sheet
    std::function<void(int)> refuse;           // ends the share without writing (an exit status)
};

QCoro::Task<> take(ShareCommandLine line, QString workingFolder, Intake intake, int fd = 0, int waitMs = kInputWaitMs);

} // namespace CommandLineShare

} // namespace pelko::share
