/*
 * Turns a command line and piped text into share items. What the command line gives reaches the
 * intake before the first wait; piped text then either completes an empty command line or follows
 * as a separate item.
 */
#include "share/CommandLineShare.h"

#include "share/StandardInput.h"

#include <cstdio>

namespace pelko::share::CommandLineShare {

QCoro::Task<> take(ShareCommandLine line, QString workingFolder, Intake intake, int fd, int waitMs)
{
    const bool given = line.title.has_value() || !line.inputs.isEmpty();
    if (given)
        intake.add({ShareIntake::fromCommandLine(line, workingFolder, std::nullopt)});
    std::optional<QString> piped;
    // The short circuit matters: without redirection the wait is never started.
    if (StandardInput::isRedirected(fd) && co_await StandardInput::arrivesWithin(fd, waitMs)) {
        const StandardInput::Reading reading = co_await StandardInput::readAll(fd);
        if (reading.outcome == StandardInput::Reading::Outcome::tooLong) {
            // Refused before anything is taken: said where the text came from, and in the status.
            std::fputs((StandardInput::tooLongMessage() + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
            intake.refuse(ShareCommandLine::refusedStatus);
            co_return;
        }
        if (reading.outcome == StandardInput::Reading::Outcome::text)
            piped = reading.text;
    }
    if (!given) {
        // Runs even when nothing was piped, so the intake still gets its one item.
        intake.add({ShareIntake::fromCommandLine(line, workingFolder, piped)});
    } else if (piped && !piped->trimmed().isEmpty()) {
        // Blank input adds nothing, but other text is attached as it came, untrimmed.
        ShareItem text;
        text.attachments.append(ShareAttachment::plainText(*piped));
        intake.add({std::move(text)});
    }
}

} // namespace pelko::share::CommandLineShare
