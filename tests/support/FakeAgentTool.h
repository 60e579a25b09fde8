#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace pelko::test {

// A stand-in for `claude` or `codex` that plays a whole search, named after the tool it plays
// (its file name). It keeps its answers and records in one folder: $FAKE_DIR when set, else the
// folder the script lies in.
//
// `<tool> auth …` plays the sign-in: prints the page to open and writes ~/.claude.json.
// Any other call reads its prompt on standard input. Call N records its arguments ("args.N",
// NUL-separated), what it found in its environment ("env.N": the retry count of `claude`, HOME
// and CODEX_HOME), and its step ("steps", one per line). It never answers when "hang" is in its
// folder; while "pause" is, it waits, and answers once it is gone. While "stubborn" is, it
// ignores the termination request, starts a child that ignores it too, writes
// "<child pid> <own pid> <working folder>" to "stubborn.N" and waits for ever. It
// answers as signed out when "signout.N" is, and ends every call with a service error
// while "fail" is. Otherwise it tells the steps apart by their prompt and answers each from
// "<step>.json" (project, subjects, sites, empty, dig; no candidates when missing); the judge
// answer is made for the item identifiers of its prompt (relevance "judge-relevance", 8 by
// default). Every answer costs 0.25.
QByteArray fakeAgentToolScript();

// Writes the script as an executable file at `path` (its folders made); gives the path.
QString installFakeAgentTool(const QString &path);

// A web page with that title, long enough to count as fully read.
QByteArray readablePage(const QByteArray &title);

struct CandidateLink {
    QString title;
    QString url;
    QString about;
};

// An agent's answer listing candidate links: {"candidates": [{title, url, kind, about}…]}.
QByteArray candidateAnswer(const QList<CandidateLink> &links);

} // namespace pelko::test
