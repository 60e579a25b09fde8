/*
 * Decides which single banner the content area shows, and words it, from the values gathered in
 * Inputs. The cases are tried from the most pressing to the least: a failed save, a topic file set
 * aside, a file another program is writing, the demo, then the state of the search. The first that
 * applies returns at once, so a lower one appears only when a later call finds those above it
 * gone. Buttons carry a Does value and no code: ContentArea::run carries it out, then refreshes
 * the banner, which calls choose again.
 */
#include "ui/main/ContentBanner.h"

#include "model/NextSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace pelko::ui::main {

namespace {

// Gives the free functions here a tr() whose translation context is "ContentBanner". Translations
// are looked up under that name, so changing it would detach the existing ones.
struct Strings {
    Q_DECLARE_TR_FUNCTIONS(ContentBanner)
};

QString nativePath(const QString &path)
{
    // For the text on screen only: banner.folder keeps Qt's forward slashes, which
    // QUrl::fromLocalFile takes when the folder is opened.
    return QDir::toNativeSeparators(path);
}

// What a topic file kept aside (or written again, or merged) is said as.
BannerChoice setAsideBanner(const BannerChoice::Inputs &in)
{
    using Kind = BannerChoice::Kind;
    using Control = BannerChoice::Control;
    using Does = BannerChoice::Does;
    BannerChoice banner;
    // Error is the starting kind; only the cases where the list was written back or merged turn it
    // into info below.
    banner.kind = Kind::error;
    // There is no default: a reason added to the enum without a case here would give a banner with
    // buttons but no title or message.
    switch (in.setAsideReason) {
    case TopicFileSync::SetAside::changedElsewhere:
        banner.title = Strings::tr("Ton fichier de sujets a été changé par un autre programme.");
        banner.message = Strings::tr("J’avais des changements à y écrire : j’ai gardé sa version à part, sans y "
                                     "toucher : %1. Rien n’est perdu.")
                             .arg(nativePath(in.setAsidePath));
        break;
    case TopicFileSync::SetAside::changedWhileIdle:
        banner.title = Strings::tr("Ton fichier de sujets a été changé par un autre programme.");
        banner.message = Strings::tr("Je n’avais rien à y écrire : j’ai gardé sa version à part, sans y toucher : "
                                     "%1. Ta liste reste telle que tu la vois. Rien n’est perdu.")
                             .arg(nativePath(in.setAsidePath));
        break;
    case TopicFileSync::SetAside::leftByACutSave:
        banner.title = Strings::tr("Un enregistrement interrompu a laissé une autre version de tes sujets.");
        banner.message = Strings::tr("Je l’ai gardée à part, sans y toucher : %1. Ta liste est celle du dernier "
                                     "enregistrement complet.")
                             .arg(nativePath(in.setAsidePath));
        break;
    case TopicFileSync::SetAside::putBack:
        banner.title = Strings::tr("Ton fichier de sujets avait disparu.");
        banner.message = Strings::tr("Un enregistrement interrompu en avait laissé une version complète : je "
                                     "l’ai remise à sa place : %1.")
                             .arg(nativePath(in.setAsidePath));
        break;
    case TopicFileSync::SetAside::fieldsNotHeld:
        banner.title = Strings::tr("Ton fichier de sujets contient des champs que je ne sais pas garder.");
        banner.message = Strings::tr("Une autre version de Pelko les a sans doute écrits. J’ai gardé le fichier "
                                     "entier à part, sans y toucher : %1. Tes prochains changements seront "
                                     "enregistrés sans eux.")
                             .arg(nativePath(in.setAsidePath));
        break;
    case TopicFileSync::SetAside::writtenBack:
        banner.kind = Kind::info;
        banner.title = Strings::tr("Ton fichier de sujets avait disparu.");
        banner.message = Strings::tr("Un autre programme l’a supprimé : je l’ai réécrit depuis ta liste : %1. "
                                     "Rien n’est perdu.")
                             .arg(nativePath(in.setAsidePath));
        break;
    // The braces bound the life of `quoted`: without them the next case label would jump past its
    // initialisation, which C++ refuses.
    case TopicFileSync::SetAside::changedOnBothSides: {
        banner.kind = Kind::info;
        QStringList quoted;
        for (const QString &title : in.conflictTitles)
            quoted.append(Strings::tr("« %1 »").arg(title));
        banner.title = Strings::tr("J’ai fusionné ta liste avec une autre version.");
        // The list is joined by the rules of the default locale: in French, three titles read « A
        // », « B » et « C ».
        banner.message = Strings::tr("Changé des deux côtés, j’ai gardé le changement le plus récent : %1.")
                             .arg(QLocale().createSeparatedList(quoted));
        break;
    }
    case TopicFileSync::SetAside::unreadable:
        banner.title = Strings::tr("Ton fichier de sujets était illisible.");
        banner.message = Strings::tr("Je l’ai mis de côté sans y toucher : %1. Je suis reparti d’une liste vide.")
                             .arg(nativePath(in.setAsidePath));
        break;
    }
    // The folder that holds the file, not the file itself: /a/b/topics.json gives /a/b.
    // ContentArea::run opens it for openFolder.
    banner.folder = QFileInfo(in.setAsidePath).absolutePath();
    // Closing deletes nothing: ContentArea remembers this path and passes an empty one while it
    // stays the same, so a copy set aside under another path is announced again.
    banner.link = Control{Strings::tr("Fermer"), Does::forgetSetAside};
    // Nothing was kept aside from a merge: there is no copy to look at.
    if (in.setAsideReason != TopicFileSync::SetAside::changedOnBothSides)
        banner.action = Control{Strings::tr("Ouvrir le dossier"), Does::openFolder};
    return banner;
}

} // namespace

std::optional<BannerChoice> BannerChoice::choose(const Inputs &in)
{
    using Kind = BannerChoice::Kind;
    BannerChoice banner;
    if (!in.saveError.isEmpty()) {
        banner.kind = Kind::error;
        banner.title = Strings::tr("Je n’arrive pas à enregistrer tes sujets.");
        // Both values go into one arg() call, which replaces them in a single pass: a "%1" or "%2"
        // inside the error text or the path stays as it is.
        banner.message =
            Strings::tr("%1. Le dernier fichier enregistré reste intact : %2. Je réessaie à chaque changement.")
                .arg(in.saveError, nativePath(in.topicFile));
        banner.folder = QFileInfo(in.topicFile).absolutePath();
        banner.link = Control{Strings::tr("Ouvrir le dossier"), Does::openFolder};
        banner.action = Control{Strings::tr("Réessayer"), Does::retrySave};
        return banner;
    }
    // The path decides, not the reason: once the banner is closed the caller empties the path but
    // still passes the reason.
    if (!in.setAsidePath.isEmpty())
        return setAsideBanner(in);
    if (in.fileBeingWritten) {
        banner.kind = Kind::info;
        banner.title = Strings::tr("Un autre programme écrit encore ton fichier de sujets.");
        banner.message =
            Strings::tr("Je le lirai dès qu’il aura fini. D’ici là, ta liste attend et je n’y écris rien.");
        return banner;
    }
    // While the demo is on, a failed or missed search is not announced. `preview` only changes the
    // wording, and counts for nothing outside the demo.
    if (in.demo) {
        banner.kind = Kind::info;
        if (in.preview) {
            banner.title = Strings::tr("Aperçu du jugement v2");
            banner.message = Strings::tr(
                "10 sujets du banc d’essai, jugés par la dernière consigne. Tes vrais sujets ne sont pas touchés.");
        } else {
            banner.title = Strings::tr("Données d’exemple");
            banner.message = Strings::tr(
                "Un historique fictif pour voir le Bilan et les réflexes. Tes vrais sujets ne sont pas touchés.");
        }
        banner.action = Control{Strings::tr("Revenir à mes sujets"), Does::leaveDemo};
        return banner;
    }
    switch (in.phase.kind) {
    case SearchPhase::Kind::failed:
        banner.kind = Kind::error;
        banner.title = Strings::tr("Je n’ai pas pu fouiller.");
        // Shown as the search phase worded it, with no translation here.
        banner.message = in.phase.message;
        banner.link = Control{Strings::tr("Fermer"), Does::dismissFailure};
        banner.action = Control{Strings::tr("Réessayer"), Does::searchNow};
        return banner;
    case SearchPhase::Kind::agentNotReady: {
        // The title has to name the agent, so without one there is no banner at all.
        if (!in.phase.agent)
            return std::nullopt;
        const EngineAgent gone = *in.phase.agent;
        banner.kind = Kind::error;
        banner.title = Strings::tr("%1 n’est plus connecté.").arg(gone.name());
        banner.message = Strings::tr("Je n’envoie rien à une autre IA sans ton accord.");
        // The first other agent that is ready, in the order of EngineAgent::all(), is offered. If
        // the second is the one gone and the first is not ready, the third is tried. When none is
        // ready, or no isReady was given, the link stays empty and only reconnecting is offered.
        for (EngineAgent other : EngineAgent::all()) {
            if (other == gone || !in.isReady || !in.isReady(other))
                continue;
            // Kept beside the link because Does::searchWith does not say which agent;
            // ContentArea::run reads it before it dismisses the failure.
            banner.otherAgent = other;
            banner.link = Control{Strings::tr("Fouiller avec %1 cette fois").arg(other.name()), Does::searchWith};
            break;
        }
        banner.action = Control{Strings::tr("Me reconnecter"), Does::reconnect};
        return banner;
    }
    case SearchPhase::Kind::idle: {
        // Worked out afresh from `now` at each call. ContentArea also calls on every minute tick,
        // so a missed search can show up with no other event.
        const NextSearch next = nextSearch(in.schedule, in.lastSearch, in.now);
        // `due` is tested as well because the title below dereferences it.
        if (next.state != NextSearch::State::missed || !next.due)
            return std::nullopt;
        banner.kind = Kind::info;
        banner.title = Strings::tr("La fouille de %1 n’a pas eu lieu.").arg(Schedule::label(*next.due));
        banner.message =
            Strings::tr("Ton ordi était éteint ou en veille. Je peux la lancer maintenant : quelques minutes.");
        banner.action = Control{Strings::tr("Fouiller maintenant"), Does::searchNow};
        return banner;
    }
    case SearchPhase::Kind::running: return std::nullopt;
    }
    return std::nullopt;
}

} // namespace pelko::ui::main
