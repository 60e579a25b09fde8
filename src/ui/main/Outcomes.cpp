/*
 * Words an undo from the topic as it stands once the undo is applied, then adds the keyboard's
 * topic when there is one.
 */
#include "ui/main/Outcomes.h"

#include "app/Commands.h"
#include "model/Topic.h"

#include <QCoreApplication>

namespace pelko::ui::main::Outcomes {

namespace {

struct Strings {
    Q_DECLARE_TR_FUNCTIONS(Outcomes)
};

QString putBack(const Topic &topic, app::UndoKind kind)
{
    const QString title = topic.title.toString();
    switch (kind) {
    case app::UndoKind::worth:
        // A worth still present is the one that came back; none means the topic had not been
        // judged before.
        if (topic.worth)
            return Strings::tr("Annulé : « %1 » est de nouveau jugé « %2 ».").arg(title, worthLabel(*topic.worth));
        return Strings::tr("Annulé : « %1 » n’est plus jugé.").arg(title);
    case app::UndoKind::correction:
        if (topic.correction)
            return Strings::tr("Annulé : ta note de « %1 » revient à %2.")
                .arg(title, QString::number(topic.correction->score));
        return Strings::tr("Annulé : ta note de « %1 » est retirée.").arg(title);
    case app::UndoKind::move: break;
    }
    return Strings::tr("Annulé : « %1 » revient.").arg(title);
}

} // namespace

QString undone(const Topic &topic, app::UndoKind kind, const std::optional<QString> &keyboardTitle)
{
    QString outcome = putBack(topic, kind);
    if (!keyboardTitle)
        return outcome;
    // The call to arg() binds before the +, so it fills only this second sentence: a "%1" inside
    // the first title stays as it is.
    return outcome + u' ' + Strings::tr("Tu es sur « %1 ».").arg(*keyboardTitle);
}

} // namespace pelko::ui::main::Outcomes
