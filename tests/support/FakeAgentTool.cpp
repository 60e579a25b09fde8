/*
 * Provides a shell script that plays an agent through a search of several steps, plus a page and
 * an answer to feed such a search. Files in the script's folder steer it and are checked in a
 * fixed order: hang, pause, stubborn, signout, fail, then the answer for the step. The count of
 * lines in "calls" numbers the records of each call. A candidateAnswer result can serve as the
 * content of one of the step files.
 */
#include "support/FakeAgentTool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace pelko::test {

// The first matching phrase in the prompt decides the step, and a prompt matching none counts as
// "subjects", so rewording a prompt means changing its pattern here. The step is noted after the
// failure checks: a signed-out or failed call appears in "calls" but not in "steps". For judging,
// prompt lines "### id: a" and "### id: b" give two judgments joined by a comma. As codex the bare
// answer goes to the file named in the arguments; otherwise it is wrapped in a JSON result on
// standard output.
QByteArray fakeAgentToolScript()
{
    // The text starts right after the opening delimiter because "#!" must be the first two bytes
    // of the file.
    return R"SH(#!/bin/sh
dir="${FAKE_DIR:-$(dirname "$0")}"
tool=$(basename "$0")
if [ "$1" = auth ]; then
  printf 'Ouvre ce lien : https://claude.example.com/oauth?code=42\n'
  echo '{"oauthAccount":{"emailAddress":"me@example.org"}}' > "$HOME/.claude.json"
  exit 0
fi
input=$(cat)
echo x >> "$dir/calls"
n=$(wc -l < "$dir/calls" | tr -d ' ')
for a in "$@"; do printf '%s\0' "$a" >> "$dir/args.$n"; done
printf '%s\n%s\n%s\n' "${CLAUDE_CODE_MAX_RETRIES-unset}" "$HOME" "${CODEX_HOME-unset}" > "$dir/env.$n"
answerFile=''
prev=''
for a in "$@"; do
  if [ "$prev" = --output-last-message ]; then answerFile="$a"; fi
  prev="$a"
done
if [ -f "$dir/hang" ]; then sleep 60; fi
while [ -f "$dir/pause" ]; do sleep 0.1; done
if [ -f "$dir/stubborn" ]; then
  trap '' TERM
  sleep 120 &
  echo "$! $$ $(pwd)" > "$dir/stubborn.$n"
  wait
  wait
fi
if [ -f "$dir/signout.$n" ]; then
  if [ "$tool" = codex ]; then
    echo 'ERROR: unexpected status 401 Unauthorized: {"detail":"token expired"}' >&2
  else
    printf '%s\n' '{"type":"result","is_error":true,"result":"Invalid API key · Please run /login"}'
  fi
  exit 1
fi
if [ -f "$dir/fail" ]; then
  if [ "$tool" = codex ]; then
    echo 'ERROR: Service indisponible' >&2
  else
    printf '%s\n' '{"type":"result","is_error":true,"result":"Service indisponible"}'
  fi
  exit 1
fi
case "$input" in
  *"Find readable pages for items"*) step=dig ;;
  *"Judge what deserves"*) step=judge ;;
  *"Pick what is worth reading from the sites"*) step=sites ;;
  *"came back empty on"*) step=empty ;;
  *"Project watched: **"*) step=project ;;
  *) step=subjects ;;
esac
echo "$step" >> "$dir/steps"
if [ "$step" = judge ]; then
  relevance=$(cat "$dir/judge-relevance" 2>/dev/null || echo 8)
  body=""
  for id in $(printf '%s\n' "$input" | sed -n 's/^### id: //p'); do
    j='{"id":"'"$id"'","kind":"article","criteria":{"impact":4,"actionability":4,"novelty":3,"reliability":5,"effort_minutes":20},"relevance":'"$relevance"',"urgency":{"level":"none"},"tldr":"En bref","summary":"Un resume","why":"Pour toi","changes":[],"first_step":"Lire"}'
    body="$body${body:+,}$j"
  done
  answer='{"judgments":['"$body"']}'
elif [ -f "$dir/$step.json" ]; then
  answer=$(cat "$dir/$step.json")
elif [ "$step" = dig ]; then
  answer='{"results":[]}'
else
  answer='{"candidates":[]}'
fi
if [ "$tool" = codex ]; then
  printf '%s' "$answer" > "$answerFile"
else
  printf '{"type":"result","is_error":false,"result":"ok","structured_output":%s,"total_cost_usd":0.25}\n' "$answer"
fi
)SH";
}

QString installFakeAgentTool(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(fakeAgentToolScript());
    // Closed before anyone can run it: this flushes the text, and Linux refuses to execute a file
    // still open for writing.
    file.close();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The title goes into the HTML as it stands, so a caller must escape markup characters itself.
// Thirty copies of a 15-word sentence make a body of 450 words.
QByteArray readablePage(const QByteArray &title)
{
    QByteArray text;
    for (int i = 0; i < 30; ++i)
        text += "This release changes how the tool builds and ships its packages, with numbers and examples. ";
    return "<html><head><title>" + title + "</title></head><body><article><h1>" + title + "</h1><p>" + text +
        "</p></article></body></html>";
}

QByteArray candidateAnswer(const QList<CandidateLink> &links)
{
    // No links give {"candidates":[]}, the script's own default for most steps.
    QJsonArray array;
    for (const CandidateLink &link : links)
        array.append(QJsonObject{{"title", link.title}, {"url", link.url}, {"kind", "article"}, {"about", link.about}});
    return QJsonDocument(QJsonObject{{"candidates", array}}).toJson(QJsonDocument::Compact);
}

} // namespace pelko::test
