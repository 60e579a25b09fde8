/*
 * Sends the process's Qt messages through one handler, which puts "pelko: " in front of lines from
 * the pelko.* categories and passes other lines on unchanged. installLogFormat() keeps the handler
 * it replaces in qtFormat, and writePelkoLine() hands its lines to that one for the actual
 * writing. excerpt() stands apart: it prepares outside text before a message quotes it.
 */
#include "base/Log.h"

#include <cstring>

namespace pelko {

Q_LOGGING_CATEGORY(lcTopics, "pelko.topics", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAgent, "pelko.agent", QtInfoMsg)
Q_LOGGING_CATEGORY(lcReading, "pelko.reading", QtInfoMsg)
Q_LOGGING_CATEGORY(lcJudging, "pelko.judging", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSearch, "pelko.search", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPlatform, "pelko.platform", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDesign, "pelko.design", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApp, "pelko.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcShell, "pelko.shell", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUi, "pelko.ui", QtInfoMsg)
Q_LOGGING_CATEGORY(lcShare, "pelko.share", QtInfoMsg)
Q_LOGGING_CATEGORY(lcWidget, "pelko.widget", QtInfoMsg)

namespace log {

namespace {

bool isPelko(const char *category)
{
    return category && std::strncmp(category, "pelko.", 6) == 0;
}

QtMessageHandler qtFormat = nullptr;

void writePelkoLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!isPelko(context.category)) {
        qtFormat(type, context, message);
        return;
    }
    // Handed on as a line of no category, so Qt's format (and its choice of where lines go) adds
    // no "pelko.topics: " of its own before the "pelko: ".
    const QMessageLogContext plain(context.file, context.line, context.function, "default");
    qtFormat(type, plain, line(context.category, message));
}

} // namespace

QString line(const char *category, const QString &message)
{
    return isPelko(category) ? QStringLiteral("pelko: ") + message : message;
}

void installLogFormat()
{
    // A second call would get writePelkoLine back as the previous handler and store it in
    // qtFormat, so a line would call itself without end.
    if (qtFormat)
        return;
    qtFormat = qInstallMessageHandler(writePelkoLine);
}

QString excerpt(const QString &outside, qsizetype limit)
{
    QString kept = outside.left(limit);
    // The limit counts UTF-16 units, so the cut may split a surrogate pair; the orphaned half is
    // dropped. With 305 units and a limit of 300, such a cut keeps 299 and reports 6 more.
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    for (QChar &c : kept) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    if (kept.size() < outside.size())
        kept += QStringLiteral("… (%1 more characters)").arg(outside.size() - kept.size());
    return kept;
}

} // namespace log

} // namespace pelko
