<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="fr">
<context>
    <name>AccentTheme</name>
    <message>
        <source>Braise</source>
        <translation>Glut</translation>
    </message>
    <message>
        <source>Framboise</source>
        <translation>Himbeere</translation>
    </message>
    <message>
        <source>Lagune</source>
        <translation>Lagune</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
</context>
<context>
    <name>AccessRow</name>
    <message>
        <source>Retirer %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>AgentSetup</name>
    <message>
        <source>npm est introuvable sur ton ordi&#xa0;: rien n’a été téléchargé. Installe %1 toi-même dans un terminal&#xa0;: sudo apt install npm puis npm install --global --prefix ~/.local %2</source>
        <translation>npm ist auf deinem Rechner nicht zu finden: Es wurde nichts heruntergeladen. Installiere %1 selbst in einem Terminal: sudo apt install npm und dann npm install --global --prefix ~/.local %2</translation>
    </message>
</context>
<context>
    <name>AgentSetupTile</name>
    <message>
        <source>Je fouillerai avec ton abonnement Claude.</source>
        <translation>Ich suche mit deinem Claude-Abo.</translation>
    </message>
    <message>
        <source>Je fouillerai avec ton compte ChatGPT.</source>
        <translation>Ich suche mit deinem ChatGPT-Konto.</translation>
    </message>
    <message>
        <source>Tu autorises pelko à utiliser ton abonnement Claude, Pro ou plus</source>
        <translation>Du erlaubst pelko, dein Claude-Abo zu nutzen, Pro oder höher</translation>
    </message>
    <message>
        <source>Tu autorises pelko à utiliser ton compte ChatGPT, même gratuit</source>
        <translation>Du erlaubst pelko, dein ChatGPT-Konto zu nutzen, auch ein kostenloses</translation>
    </message>
    <message>
        <source>Avec un abonnement Claude, Pro ou plus</source>
        <translation>Mit einem Claude-Abo, Pro oder höher</translation>
    </message>
    <message>
        <source>Avec un compte ChatGPT, même gratuit</source>
        <translation>Mit einem ChatGPT-Konto, auch kostenlos</translation>
    </message>
    <message>
        <source>Installation…</source>
        <translation>Installation…</translation>
    </message>
    <message>
        <source>Installation… </source>
        <translation>Installation… </translation>
    </message>
    <message>
        <source>Environ une minute, rien à faire de ton côté.</source>
        <translation>Etwa eine Minute, du musst nichts tun.</translation>
    </message>
    <message>
        <source>Valide la connexion dans la page qui vient de s’ouvrir.</source>
        <translation>Bestätige die Anmeldung auf der Seite, die sich gerade geöffnet hat.</translation>
    </message>
    <message>
        <source>L’installation n’a pas abouti&#xa0;: vérifie ta connexion à Internet.</source>
        <translation>Die Installation hat nicht geklappt: Prüfe deine Internetverbindung.</translation>
    </message>
    <message>
        <source>Connexion pas aboutie&#xa0;: la page a été fermée, ou le délai est passé.</source>
        <translation>Anmeldung fehlgeschlagen: Die Seite wurde geschlossen oder die Zeit ist abgelaufen.</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>À trier</source>
        <translation>Zu sortieren</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Réserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Bibliothèque</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Ton territoire</source>
        <translation>Dein Revier</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Bilanz</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Impossible de créer le dossier %1.</source>
        <translation>Der Ordner %1 lässt sich nicht anlegen.</translation>
    </message>
    <message>
        <source>Ta veille technologique, chaque semaine</source>
        <translation>Deine Tech-Beobachtung, jede Woche</translation>
    </message>
    <message>
        <source>Impossible de retirer %1&#xa0;: %2</source>
        <translation>%1 lässt sich nicht entfernen: %2</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1&#xa0;: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Trop près</source>
        <translation>Zu nah</translation>
    </message>
    <message>
        <source>Justes</source>
        <translation>Genau richtig</translation>
    </message>
    <message>
        <source>Trop loin</source>
        <translation>Zu weit</translation>
    </message>
    <message>
        <source>Je fouille plus loin que ta stack.</source>
        <translation>Ich suche weiter weg von deinem Stack.</translation>
    </message>
    <message>
        <source>Je garde ce rayon.</source>
        <translation>Ich behalte diesen Radius.</translation>
    </message>
    <message>
        <source>Je me rapproche de tes projets.</source>
        <translation>Ich gehe näher an deine Projekte.</translation>
    </message>
    <message>
        <source>tu écartes les sujets de plus d’une heure</source>
        <translation>du legst Themen über eine Stunde beiseite</translation>
    </message>
    <message>
        <source>les sujets longs attendent un créneau</source>
        <translation>lange Themen warten auf eine Lücke</translation>
    </message>
    <message>
        <source>%1 passe devant</source>
        <translation>%1 rückt nach vorn</translation>
    </message>
    <message>
        <source>%1 passe derrière</source>
        <translation>%1 rückt nach hinten</translation>
    </message>
    <message>
        <source>tu les as tous écartés</source>
        <translation>du hast sie alle beiseitegelegt</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ Reserve</translation>
    </message>
    <message>
        <source>Les sujets longs attendent</source>
        <translation>Lange Themen warten</translation>
    </message>
    <message numerus="yes">
        <source>tu as gardé ses %n sujets</source>
        <translation>
            <numerusform>du hast sein Thema behalten</numerusform>
            <numerusform>du hast seine %n Themen behalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tu as écarté ou reporté ses %n sujets</source>
        <translation>
            <numerusform>du hast sein Thema beiseitegelegt oder verschoben</numerusform>
            <numerusform>du hast seine %n Themen beiseitegelegt oder verschoben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets d’une heure ou plus mis de côté</source>
        <translation>
            <numerusform>%n Thema von einer Stunde oder mehr beiseitegelegt</numerusform>
            <numerusform>%n Themen von einer Stunde oder mehr beiseitegelegt</numerusform>
        </translation>
    </message>
    <message>
        <source>moins de «&#xa0;%1&#xa0;»</source>
        <translation>weniger „%1“</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» peut attendre</source>
        <translation>„%1“ kann warten</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» t’intéresse</source>
        <translation>„%1“ interessiert dich</translation>
    </message>
    <message>
        <source>Moins de «&#xa0;%1&#xa0;»</source>
        <translation>Weniger „%1“</translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message numerus="yes">
        <source>%n gardés,</source>
        <translation>
            <numerusform>%n behalten,</numerusform>
            <numerusform>%n behalten,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pour plus tard,</source>
        <translation>
            <numerusform>%n für später,</numerusform>
            <numerusform>%n für später,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n écartés.</source>
        <translation>
            <numerusform>%n beiseitegelegt.</numerusform>
            <numerusform>%n beiseitegelegt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Voici ce que j’en retiens pour la prochaine fouille.</source>
        <translation>Das nehme ich für die nächste Suche mit.</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets triés&#xa0;:</source>
        <translation>
            <numerusform>%n Thema sortiert:</numerusform>
            <numerusform>%n Themen sortiert:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClaudeLauncher</name>
    <message>
        <source>Aide-moi à faire ce premier pas dans ce projet. Commence par vérifier ce qui me concerne vraiment dans le code, puis propose un plan court avant de modifier quoi que ce soit.</source>
        <translation>Hilf mir, diesen ersten Schritt in diesem Projekt zu machen. Prüfe zuerst, was mich im Code wirklich betrifft, und schlag dann einen kurzen Plan vor, bevor du irgendetwas änderst.</translation>
    </message>
    <message>
        <source>Sources&#xa0;: </source>
        <translation>Quellen: </translation>
    </message>
    <message>
        <source>Sujet de veille repéré par pelko&#xa0;: %1.</source>
        <translation>Von pelko entdecktes Thema: %1.</translation>
    </message>
    <message>
        <source>Pourquoi ça me concerne&#xa0;: %1</source>
        <translation>Warum es mich betrifft: %1</translation>
    </message>
    <message>
        <source>Premier pas proposé&#xa0;: %1</source>
        <translation>Vorgeschlagener erster Schritt: %1</translation>
    </message>
    <message>
        <source>Mon projet&#xa0;: %1</source>
        <translation>Mein Projekt: %1</translation>
    </message>
    <message>
        <source>Aide-moi à approfondir ce sujet et à faire ce premier pas&#xa0;: dis-moi ce qui compte vraiment pour moi, puis propose un plan court et concret.</source>
        <translation>Hilf mir, dieses Thema zu vertiefen und diesen ersten Schritt zu machen: Sag mir, was für mich wirklich zählt, und schlag dann einen kurzen, konkreten Plan vor.</translation>
    </message>
</context>
<context>
    <name>ContentBanner</name>
    <message>
        <source>Un autre programme écrit encore ton fichier de sujets.</source>
        <translation>Ein anderes Programm schreibt noch in deine Themendatei.</translation>
    </message>
    <message>
        <source>Je le lirai dès qu’il aura fini. D’ici là, ta liste attend et je n’y écris rien.</source>
        <translation>Ich lese sie, sobald es fertig ist. Bis dahin wartet deine Liste, und ich schreibe nichts hinein.</translation>
    </message>
    <message>
        <source>Ton fichier de sujets contient des champs que je ne sais pas garder.</source>
        <translation>Deine Themendatei enthält Felder, die ich nicht behalten kann.</translation>
    </message>
    <message>
        <source>Une autre version de Pelko les a sans doute écrits. J’ai gardé le fichier entier à part, sans y toucher&#xa0;: %1. Tes prochains changements seront enregistrés sans eux.</source>
        <translation>Wahrscheinlich hat eine andere Version von Pelko sie geschrieben. Ich habe die ganze Datei unangetastet beiseitegelegt: %1. Deine nächsten Änderungen werden ohne sie gespeichert.</translation>
    </message>
    <message>
        <source>Je n’avais rien à y écrire&#xa0;: j’ai gardé sa version à part, sans y toucher&#xa0;: %1. Ta liste reste telle que tu la vois. Rien n’est perdu.</source>
        <translation>Ich hatte nichts hineinzuschreiben: Ich habe seine Fassung unangetastet beiseitegelegt: %1. Deine Liste bleibt, wie du sie siehst. Nichts ist verloren.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu a laissé une autre version de tes sujets.</source>
        <translation>Ein unterbrochenes Speichern hat eine andere Fassung deiner Themen hinterlassen.</translation>
    </message>
    <message>
        <source>Je l’ai gardée à part, sans y toucher&#xa0;: %1. Ta liste est celle du dernier enregistrement complet.</source>
        <translation>Ich habe sie unangetastet beiseitegelegt: %1. Deine Liste ist die des letzten vollständigen Speicherns.</translation>
    </message>
    <message>
        <source>Ton fichier de sujets avait disparu.</source>
        <translation>Deine Themendatei war verschwunden.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>J’ai fusionné ta liste avec une autre version.</source>
        <translation>Ich habe deine Liste mit einer anderen Fassung zusammengeführt.</translation>
    </message>
    <message>
        <source>Changé des deux côtés, j’ai gardé le changement le plus récent&#xa0;: %1.</source>
        <translation>Auf beiden Seiten geändert, ich habe die neueste Änderung behalten: %1.</translation>
    </message>
    <message>
        <source>Un autre programme l’a supprimé&#xa0;: je l’ai réécrit depuis ta liste&#xa0;: %1. Rien n’est perdu.</source>
        <translation>Ein anderes Programm hat sie gelöscht: Ich habe sie aus deiner Liste neu geschrieben: %1. Nichts ist verloren.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu en avait laissé une version complète&#xa0;: je l’ai remise à sa place&#xa0;: %1.</source>
        <translation>Ein unterbrochenes Speichern hatte eine vollständige Fassung hinterlassen: Ich habe sie an ihren Platz zurückgelegt: %1.</translation>
    </message>
    <message>
        <source>Je n’arrive pas à enregistrer tes sujets.</source>
        <translation>Ich kann deine Themen nicht speichern.</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Ton fichier de sujets était illisible.</source>
        <translation>Deine Themendatei war unlesbar.</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Aperçu du jugement v2</source>
        <translation>Bewertungsvorschau v2</translation>
    </message>
    <message>
        <source>10 sujets du banc d’essai, jugés par la dernière consigne. Tes vrais sujets ne sont pas touchés.</source>
        <translation>10 Themen aus dem Prüfstand, bewertet nach der neuesten Anweisung. Deine echten Themen bleiben unberührt.</translation>
    </message>
    <message>
        <source>Données d’exemple</source>
        <translation>Beispieldaten</translation>
    </message>
    <message>
        <source>Un historique fictif pour voir le Bilan et les réflexes. Tes vrais sujets ne sont pas touchés.</source>
        <translation>Ein erfundener Verlauf, um die Bilanz und die Reflexe zu sehen. Deine echten Themen bleiben unberührt.</translation>
    </message>
    <message>
        <source>Revenir à mes sujets</source>
        <translation>Zurück zu meinen Themen</translation>
    </message>
    <message>
        <source>Je n’ai pas pu fouiller.</source>
        <translation>Ich konnte nicht suchen.</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté.</source>
        <translation>%1 ist nicht mehr angemeldet.</translation>
    </message>
    <message>
        <source>Je n’envoie rien à une autre IA sans ton accord.</source>
        <translation>Ich schicke nichts an eine andere KI ohne dein Okay.</translation>
    </message>
    <message>
        <source>Fouiller avec %1 cette fois</source>
        <translation>Diesmal mit %1 suchen</translation>
    </message>
    <message>
        <source>Me reconnecter</source>
        <translation>Neu anmelden</translation>
    </message>
    <message>
        <source>La fouille de %1 n’a pas eu lieu.</source>
        <translation>Die Suche vom %1 hat nicht stattgefunden.</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Jetzt suchen</translation>
    </message>
    <message>
        <source>Ton fichier de sujets a été changé par un autre programme.</source>
        <translation>Ein anderes Programm hat deine Themendatei geändert.</translation>
    </message>
    <message>
        <source>%1. Le dernier fichier enregistré reste intact&#xa0;: %2. Je réessaie à chaque changement.</source>
        <translation>%1. Die zuletzt gespeicherte Datei bleibt unversehrt: %2. Ich versuche es bei jeder Änderung erneut.</translation>
    </message>
    <message>
        <source>J’avais des changements à y écrire&#xa0;: j’ai gardé sa version à part, sans y toucher&#xa0;: %1. Rien n’est perdu.</source>
        <translation>Ich hatte Änderungen zu schreiben: Ich habe seine Fassung unangetastet beiseitegelegt: %1. Nichts ist verloren.</translation>
    </message>
    <message>
        <source>Je l’ai mis de côté sans y toucher&#xa0;: %1. Je suis reparti d’une liste vide.</source>
        <translation>Ich habe sie unangetastet beiseitegelegt: %1. Ich habe mit einer leeren Liste neu angefangen.</translation>
    </message>
    <message>
        <source>Ton ordi était éteint ou en veille. Je peux la lancer maintenant&#xa0;: quelques minutes.</source>
        <translation>Dein Rechner war aus oder im Ruhezustand. Ich kann sie jetzt starten: ein paar Minuten.</translation>
    </message>
</context>
<context>
    <name>Correction</name>
    <message>
        <source>trop général</source>
        <translation>zu allgemein</translation>
    </message>
    <message>
        <source>déjà vu</source>
        <translation>schon gesehen</translation>
    </message>
    <message>
        <source>hors de mon domaine</source>
        <translation>nicht mein Gebiet</translation>
    </message>
    <message>
        <source>plus important que ça</source>
        <translation>wichtiger als das</translation>
    </message>
    <message>
        <source>pas fiable</source>
        <translation>nicht zuverlässig</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>dans %1 min</source>
        <translation>in %1 Min.</translation>
    </message>
    <message>
        <source>aujourd’hui, dans %1 h</source>
        <translation>heute, in %1 Std.</translation>
    </message>
    <message>
        <source>demain</source>
        <translation>morgen</translation>
    </message>
    <message>
        <source>après-demain</source>
        <translation>übermorgen</translation>
    </message>
    <message>
        <source>à %1</source>
        <translation>um %1</translation>
    </message>
    <message>
        <source>hier</source>
        <translation>gestern</translation>
    </message>
    <message>
        <source>le %1</source>
        <translation>am %1</translation>
    </message>
    <message numerus="yes">
        <source>dans %n jours</source>
        <translation>
            <numerusform>in %n Tag</numerusform>
            <numerusform>in %n Tagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Développeur mobile</source>
        <translation>Mobile-Entwickler</translation>
    </message>
    <message>
        <source>Développeur web</source>
        <translation>Webentwickler</translation>
    </message>
    <message>
        <source>Développeur Python</source>
        <translation>Python-Entwickler</translation>
    </message>
    <message>
        <source>Designer produit</source>
        <translation>Produktdesigner</translation>
    </message>
    <message>
        <source>Développeur</source>
        <translation>Entwickler</translation>
    </message>
    <message>
        <source>3D et Blender</source>
        <translation>3D und Blender</translation>
    </message>
    <message>
        <source>Web front</source>
        <translation>Web-Frontend</translation>
    </message>
    <message>
        <source>Agents IA</source>
        <translation>KI-Agenten</translation>
    </message>
    <message>
        <source>IA pour le design</source>
        <translation>KI fürs Design</translation>
    </message>
</context>
<context>
    <name>DurationText</name>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1 h %2</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>%1 faites sur %2 cette semaine</source>
        <translation>%1 von %2 diese Woche erledigt</translation>
    </message>
    <message>
        <source>Je fouille pour compléter ta semaine…</source>
        <translation>Ich suche, um deine Woche zu füllen…</translation>
    </message>
    <message>
        <source>Il te reste %1. Les nouveaux sujets arrivent dans À trier dans quelques minutes&#xa0;: tu les gardes, ils viennent ici.</source>
        <translation>Dir bleiben %1. Neue Themen kommen in ein paar Minuten in Zu sortieren an: Behältst du sie, landen sie hier.</translation>
    </message>
</context>
<context>
    <name>EngineAgent</name>
    <message>
        <source>réponse du moteur illisible</source>
        <translation>Antwort der Engine unlesbar</translation>
    </message>
    <message>
        <source>erreur de l’agent</source>
        <translation>Fehler des Agenten</translation>
    </message>
    <message>
        <source>Avec ton abonnement Claude</source>
        <translation>Mit deinem Claude-Abo</translation>
    </message>
    <message>
        <source>Avec ton compte ChatGPT</source>
        <translation>Mit deinem ChatGPT-Konto</translation>
    </message>
    <message>
        <source>%1 est introuvable sur ton ordi.</source>
        <translation>%1 ist auf deinem Rechner nicht zu finden.</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté.</source>
        <translation>%1 ist nicht mehr angemeldet.</translation>
    </message>
    <message>
        <source>L’IA s’est arrêtée (code %1).</source>
        <translation>Die KI hat angehalten (Code %1).</translation>
    </message>
    <message>
        <source>%1 n’a pas répondu à temps.</source>
        <translation>%1 hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>Réponse du moteur illisible</source>
        <translation>Antwort der Engine unlesbar</translation>
    </message>
    <message>
        <source>réponse du moteur trop longue (plus de %1 Mo)&#xa0;: je l’ai arrêté</source>
        <translation>Antwort der Engine zu lang (über %1 MB): ich hab sie gestoppt</translation>
    </message>
    <message>
        <source>Fichier temporaire impossible à écrire&#xa0;: %1</source>
        <translation>Temporäre Datei nicht schreibbar: %1</translation>
    </message>
    <message>
        <source>Impossible de lancer l’IA&#xa0;: %1</source>
        <translation>Die KI lässt sich nicht starten: %1</translation>
    </message>
</context>
<context>
    <name>FeedUpdateFramework</name>
    <message>
        <source>le flux de mises à jour n’est pas un objet JSON</source>
        <translation>der Update-Feed ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>le flux de mises à jour ne donne pas de version lisible</source>
        <translation>der Update-Feed nennt keine lesbare Version</translation>
    </message>
    <message>
        <source>le flux de mises à jour ne donne pas de page web de téléchargement</source>
        <translation>der Update-Feed nennt keine Download-Webseite</translation>
    </message>
    <message>
        <source>les notes de version du flux ne sont pas du texte</source>
        <translation>die Versionshinweise des Feeds sind kein Text</translation>
    </message>
    <message>
        <source>le module de mises à jour n’a pas de pilote</source>
        <translation>das Update-Modul hat keinen Treiber</translation>
    </message>
    <message>
        <source>aucun flux de mises à jour n’est configuré</source>
        <translation>kein Update-Feed eingerichtet</translation>
    </message>
    <message>
        <source>le flux de mises à jour n’a pas pu être lu (%1)</source>
        <translation>der Update-Feed ließ sich nicht lesen (%1)</translation>
    </message>
    <message>
        <source>le flux de mises à jour est trop long</source>
        <translation>der Update-Feed ist zu lang</translation>
    </message>
    <message>
        <source>la page de téléchargement n’a pas pu s’ouvrir</source>
        <translation>die Download-Seite ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>la version de ce pelko est inconnue</source>
        <translation>die Version dieses pelko ist unbekannt</translation>
    </message>
</context>
<context>
    <name>FeedbackMail</name>
    <message>
        <source>Un problème</source>
        <translation>Ein Problem</translation>
    </message>
    <message>
        <source>Une idée</source>
        <translation>Eine Idee</translation>
    </message>
    <message>
        <source>Un sujet mal noté</source>
        <translation>Ein falsch benotetes Thema</translation>
    </message>
    <message>
        <source>Ce que tu faisais, ce qui s’est passé, ce que tu attendais.</source>
        <translation>Was du gemacht hast, was passiert ist, was du erwartet hast.</translation>
    </message>
    <message>
        <source>Ce qui te manque, ou ce qui serait mieux autrement.</source>
        <translation>Was dir fehlt oder was anders besser wäre.</translation>
    </message>
    <message>
        <source>Le sujet, la note qu’il a eue, celle qu’il méritait, et pourquoi.</source>
        <translation>Das Thema, die Note, die es bekam, die, die es verdient hätte, und warum.</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Disque</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Ta stack</source>
        <translation>Dein Stack</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Vorschlag</translation>
    </message>
    <message>
        <source>Ta liste</source>
        <translation>Deine Liste</translation>
    </message>
    <message>
        <source>En surface</source>
        <translation>An der Oberfläche</translation>
    </message>
</context>
<context>
    <name>GroundStep</name>
    <message>
        <source>Retirer %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>InboxKeys</name>
    <message>
        <source>Sujet précédent, suivant</source>
        <translation>Vorheriges, nächstes Thema</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>Im Programm behalten</translation>
    </message>
    <message>
        <source>Plus tard (réserve)</source>
        <translation>Später (Reserve)</translation>
    </message>
    <message>
        <source>Pas pour moi</source>
        <translation>Nicht für mich</translation>
    </message>
    <message>
        <source>Agrandir la carte pour lire</source>
        <translation>Karte zum Lesen vergrößern</translation>
    </message>
    <message>
        <source>Réduire la carte</source>
        <translation>Karte verkleinern</translation>
    </message>
    <message>
        <source>%1 ou %2 pour réduire · après une décision, le sujet suivant s’affiche</source>
        <translation>%1 oder %2 zum Verkleinern · nach einer Entscheidung erscheint das nächste Thema</translation>
    </message>
    <message>
        <source>%1 pour naviguer · %2 pour agrandir · %3 pour annuler</source>
        <translation>%1 zum Blättern · %2 zum Vergrößern · %3 zum Rückgängigmachen</translation>
    </message>
</context>
<context>
    <name>Insights</name>
    <message>
        <source>par rapport à la période d’avant</source>
        <translation>im Vergleich zum Zeitraum davor</translation>
    </message>
    <message>
        <source>Taux d’adoption</source>
        <translation>Übernahmequote</translation>
    </message>
    <message>
        <source>tu gardes mieux ce que je remonte</source>
        <translation>du behältst mehr von dem, was ich bringe</translation>
    </message>
    <message>
        <source>Pépites</source>
        <translation>Perlen</translation>
    </message>
    <message>
        <source>plus que la période d’avant</source>
        <translation>mehr als im Zeitraum davor</translation>
    </message>
    <message>
        <source>sujets qui valaient le coup</source>
        <translation>Themen, die es wert waren</translation>
    </message>
    <message>
        <source>Temps par sujet</source>
        <translation>Zeit pro Thema</translation>
    </message>
    <message>
        <source>tu vas plus droit au but</source>
        <translation>du kommst schneller auf den Punkt</translation>
    </message>
    <message>
        <source>peut-être trop loin de tes domaines</source>
        <translation>vielleicht zu weit weg von deinen Gebieten</translation>
    </message>
    <message>
        <source>Ta réserve</source>
        <translation>Deine Reserve</translation>
    </message>
    <message>
        <source>sujets qui dorment depuis 3 semaines</source>
        <translation>Themen, die seit 3 Wochen schlafen</translation>
    </message>
    <message>
        <source>gardé au programme, rien de fait</source>
        <translation>im Programm behalten, nichts erledigt</translation>
    </message>
    <message>
        <source>Bof</source>
        <translation>Naja</translation>
    </message>
    <message>
        <source>sujets faits qui ne valaient pas le coup</source>
        <translation>erledigte Themen, die es nicht wert waren</translation>
    </message>
    <message>
        <source>semaine du %1</source>
        <translation>Woche vom %1</translation>
    </message>
    <message>
        <source>cette semaine</source>
        <translation>diese Woche</translation>
    </message>
    <message>
        <source>Semaine</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>Jahr</translation>
    </message>
    <message numerus="yes">
        <source>+%n pts</source>
        <translation>
            <numerusform>+%n Pkt.</numerusform>
            <numerusform>+%n Pkt.</numerusform>
        </translation>
    </message>
    <message>
        <source>0 sur %1</source>
        <translation>0 von %1</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <translation>−%1 Min.</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Maj</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Espace</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Échap</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Suppr</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Inser</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Début</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Page préc.</source>
        <translation>Bild↑</translation>
    </message>
    <message>
        <source>Page suiv.</source>
        <translation>Bild↓</translation>
    </message>
</context>
<context>
    <name>LabelledText</name>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>MoreBelowHint</name>
    <message>
        <source>Suite</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>NextSearchPanel</name>
    <message>
        <source> · je fouille Ton territoire, puis j’étudie ce que tu m’as confié.</source>
        <translation> · ich durchsuche Dein Revier und studiere dann, was du mir anvertraut hast.</translation>
    </message>
    <message>
        <source>Étudier maintenant&#xa0;: la pré-étude prend environ 2 min par sujet.</source>
        <translation>Jetzt studieren: Die Vorstudie dauert etwa 2 Min. pro Thema.</translation>
    </message>
    <message>
        <source>«&#xa0;Fouiller maintenant&#xa0;» lance la fouille sans attendre.</source>
        <translation>„Jetzt suchen“ startet die Suche sofort.</translation>
    </message>
</context>
<context>
    <name>NotificationsPane</name>
    <message>
        <source>Autorisées</source>
        <translation>Erlaubt</translation>
    </message>
</context>
<context>
    <name>Outcomes</name>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» est de nouveau jugé «&#xa0;%2&#xa0;».</source>
        <translation>Rückgängig: „%1“ ist wieder als „%2“ bewertet.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» n’est plus jugé.</source>
        <translation>Rückgängig: „%1“ ist nicht mehr bewertet.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: ta note de «&#xa0;%1&#xa0;» revient à %2.</source>
        <translation>Rückgängig: deine Note für „%1“ ist wieder %2.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: ta note de «&#xa0;%1&#xa0;» est retirée.</source>
        <translation>Rückgängig: deine Note für „%1“ ist entfernt.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» revient.</source>
        <translation>Rückgängig: „%1“ ist zurück.</translation>
    </message>
    <message>
        <source>Tu es sur «&#xa0;%1&#xa0;».</source>
        <translation>Du bist auf „%1“.</translation>
    </message>
</context>
<context>
    <name>PanelStatus</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; en attente d’étude</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; warten aufs Studieren</translation>
    </message>
    <message>
        <source>Je fouille · %1</source>
        <translation>Ich suche · %1</translation>
    </message>
    <message>
        <source>Tout est trié</source>
        <translation>Alles sortiert</translation>
    </message>
    <message>
        <source>prochaine fouille %1</source>
        <translation>nächste Suche %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n Thema zu sortieren</numerusform>
            <numerusform>%n Themen zu sortieren</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PelkoWidget</name>
    <message>
        <source>à trier</source>
        <translation>zu sortieren</translation>
    </message>
    <message>
        <source>à lire</source>
        <translation>zu lesen</translation>
    </message>
    <message>
        <source>à remplir</source>
        <translation>zu füllen</translation>
    </message>
    <message>
        <source>Semaine remplie</source>
        <translation>Woche voll</translation>
    </message>
    <message>
        <source>Tout est trié</source>
        <translation>Alles sortiert</translation>
    </message>
    <message>
        <source>%1 à trier</source>
        <translation>%1 zu sortieren</translation>
    </message>
    <message>
        <source>%1 au programme</source>
        <translation>%1 im Programm</translation>
    </message>
    <message>
        <source>Programme fini</source>
        <translation>Programm fertig</translation>
    </message>
    <message>
        <source>Semaine remplie ✓</source>
        <translation>Woche voll ✓</translation>
    </message>
    <message>
        <source>Tes %1 sont faites. Je dors jusqu’à la prochaine fouille.</source>
        <translation>Deine %1 sind erledigt. Ich schlafe bis zur nächsten Suche.</translation>
    </message>
    <message>
        <source>Il te reste %1 cette semaine. </source>
        <translation>Dir bleiben %1 diese Woche. </translation>
    </message>
    <message>
        <source>Compléter ma semaine ›</source>
        <translation>Meine Woche auffüllen ›</translation>
    </message>
    <message>
        <source>Rien en attente, rien au programme. Je dors jusqu’à la prochaine fouille.</source>
        <translation>Nichts wartet, nichts im Programm. Ich schlafe bis zur nächsten Suche.</translation>
    </message>
    <message numerus="yes">
        <source>sujets faits</source>
        <translation>
            <numerusform>Thema erledigt</numerusform>
            <numerusform>Themen erledigt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>de ta semaine</source>
        <translation>deiner Woche</translation>
    </message>
    <message>
        <source>aujourd’hui %1</source>
        <translation>heute %1</translation>
    </message>
    <message>
        <source>demain %1</source>
        <translation>morgen %1</translation>
    </message>
    <message>
        <source>Fouille en cours</source>
        <translation>Suche läuft</translation>
    </message>
    <message>
        <source>Fouille %1</source>
        <translation>Suche %1</translation>
    </message>
    <message>
        <source>Ta semaine</source>
        <translation>Deine Woche</translation>
    </message>
    <message>
        <source>Programme fini.</source>
        <translation>Programm fertig.</translation>
    </message>
    <message>
        <source>Compléter ›</source>
        <translation>Auffüllen ›</translation>
    </message>
    <message>
        <source>Je dors jusqu’à la prochaine fouille.</source>
        <translation>Ich schlafe bis zur nächsten Suche.</translation>
    </message>
    <message>
        <source>À lire ensuite</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>Petit</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Fermer le widget</source>
        <translation>Widget schließen</translation>
    </message>
    <message>
        <source>Widget pelko</source>
        <translation>pelko-Widget</translation>
    </message>
    <message>
        <source>Trier tes sujets dans pelko</source>
        <translation>Deine Themen in pelko sortieren</translation>
    </message>
    <message>
        <source>Compléter ta semaine dans pelko</source>
        <translation>Deine Woche in pelko auffüllen</translation>
    </message>
    <message>
        <source>Ouvrir ton programme dans pelko</source>
        <translation>Dein Programm in pelko öffnen</translation>
    </message>
</context>
<context>
    <name>PendingSource</name>
    <message>
        <source>Vidéo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Je lis le titre, la description, les chapitres et les liens cités, pas la vidéo elle-même.</source>
        <translation>Ich lese den Titel, die Beschreibung, die Kapitel und die verlinkten Seiten, nicht das Video selbst.</translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message>
        <source>TikTok</source>
        <translation>TikTok</translation>
    </message>
    <message>
        <source>Idée</source>
        <translation>Idee</translation>
    </message>
    <message>
        <source>ajouté </source>
        <translation>hinzugefügt </translation>
    </message>
    <message>
        <source>ne se lit pas sans compte&#xa0;: je cherche le sujet ailleurs à partir de ton pourquoi.</source>
        <translation>lässt sich ohne Konto nicht lesen: Ich suche das Thema anderswo, ausgehend von deinem Warum.</translation>
    </message>
</context>
<context>
    <name>PileRow</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>REPORTÉ %1×</source>
        <translation>%1× VERSCHOBEN</translation>
    </message>
</context>
<context>
    <name>Pipeline</name>
    <message>
        <source>Consigne du moteur absente de l’app.</source>
        <translation>Anweisung der Engine fehlt in der App.</translation>
    </message>
    <message>
        <source>réponse du moteur illisible</source>
        <translation>Antwort der Engine unlesbar</translation>
    </message>
    <message>
        <source>Ouvrir le lien et décider s’il vaut une recherche de plus.</source>
        <translation>Den Link öffnen und entscheiden, ob er eine weitere Suche wert ist.</translation>
    </message>
    <message>
        <source>Je n’ai rien pu lire sur ce sujet&#xa0;: à creuser.</source>
        <translation>Ich konnte zu diesem Thema nichts lesen: genauer ansehen.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>À chaque fouille</source>
        <translation>Bei jeder Suche</translation>
    </message>
    <message>
        <source>Seulement si urgent</source>
        <translation>Nur wenn dringend</translation>
    </message>
    <message>
        <source>Jamais</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Clair</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Sombre</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Terminal par défaut</source>
        <translation>Standard-Terminal</translation>
    </message>
</context>
<context>
    <name>ProgramActions</name>
    <message>
        <source>Jugé «&#xa0;%1&#xa0;».</source>
        <translation>Bewertet: „%1“.</translation>
    </message>
    <message>
        <source>✓ Fait</source>
        <translation>✓ Erledigt</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Mis de côté</source>
        <translation>Beiseitegelegt</translation>
    </message>
    <message>
        <source>Fait</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>Im Programm behalten</translation>
    </message>
    <message>
        <source>Remettre à trier</source>
        <translation>Zurück zum Sortieren</translation>
    </message>
    <message>
        <source>Ça valait le coup&#xa0;?</source>
        <translation>Hat es sich gelohnt?</translation>
    </message>
    <message>
        <source>Fait.</source>
        <translation>Erledigt.</translation>
    </message>
    <message>
        <source>Reporté en réserve.</source>
        <translation>In die Reserve verschoben.</translation>
    </message>
    <message>
        <source>Retiré du programme.</source>
        <translation>Aus dem Programm entfernt.</translation>
    </message>
    <message>
        <source>Gardé pour le programme.</source>
        <translation>Fürs Programm behalten.</translation>
    </message>
    <message>
        <source>Remis à trier.</source>
        <translation>Zurück zum Sortieren.</translation>
    </message>
    <message>
        <source>Retiré de la réserve.</source>
        <translation>Aus der Reserve entfernt.</translation>
    </message>
</context>
<context>
    <name>ProgramKeys</name>
    <message>
        <source>Fait</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>Im Programm behalten</translation>
    </message>
    <message>
        <source>Remettre à trier</source>
        <translation>Zurück zum Sortieren</translation>
    </message>
    <message>
        <source>Bof, Utile, Pépite</source>
        <translation>Naja, Nützlich, Perle</translation>
    </message>
    <message>
        <source>Un écran plus haut, plus bas</source>
        <translation>Eine Seite hoch, runter</translation>
    </message>
    <message>
        <source>Premier, dernier sujet</source>
        <translation>Erstes, letztes Thema</translation>
    </message>
    <message>
        <source>%1 ou %2 pour réduire · après une action, le sujet suivant s’affiche</source>
        <translation>%1 oder %2 zum Verkleinern · nach einer Aktion erscheint das nächste Thema</translation>
    </message>
</context>
<context>
    <name>ProjectEditor</name>
    <message>
        <source>Retirer</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Aucun dossier</source>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <source>Fouillé d’après sa description</source>
        <translation>Anhand der Beschreibung gesucht</translation>
    </message>
    <message>
        <source>Changer…</source>
        <translation>Ändern…</translation>
    </message>
    <message>
        <source>Choisir…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Changer de dossier</source>
        <translation>Ordner wechseln</translation>
    </message>
    <message>
        <source>Choisir un dossier</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Masquer</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>Anzeigen</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances · envoyé à chaque fouille</source>
        <translation>
            <numerusform>%n Abhängigkeit · bei jeder Suche gesendet</numerusform>
            <numerusform>%n Abhängigkeiten · bei jeder Suche gesendet</numerusform>
        </translation>
    </message>
    <message>
        <source>Pas de fichier de dépendances ici&#xa0;: rien n’est lu, il fouille d’après la phrase.</source>
        <translation>Hier gibt es keine Abhängigkeitsdatei: Es wird nichts gelesen, gesucht wird anhand des Satzes.</translation>
    </message>
    <message>
        <source>Seul fichier lu&#xa0;: </source>
        <translation>Einzige gelesene Datei: </translation>
    </message>
</context>
<context>
    <name>QuotaLine</name>
    <message>
        <source>Chaque fouille compte dans ton quota, comme une conversation. Par défaut, une par semaine, le lundi.</source>
        <translation>Jede Suche zählt in deinem Kontingent, wie ein Gespräch. Standardmäßig eine pro Woche, am Montag.</translation>
    </message>
</context>
<context>
    <name>RadiusZone</name>
    <message>
        <source>Chez toi</source>
        <translation>Bei dir</translation>
    </message>
    <message>
        <source>Autour</source>
        <translation>Drumherum</translation>
    </message>
    <message>
        <source>Terres inconnues</source>
        <translation>Neuland</translation>
    </message>
    <message>
        <source>SEULEMENT CHEZ TOI</source>
        <translation>NUR BEI DIR</translation>
    </message>
    <message>
        <source>AUTOUR DE CHEZ TOI</source>
        <translation>RUND UM DICH</translation>
    </message>
    <message>
        <source>JUSQU’AUX TERRES INCONNUES</source>
        <translation>BIS INS NEULAND</translation>
    </message>
    <message>
        <source>Je ne regarde que tes dépendances et tes outils.</source>
        <translation>Ich schaue nur auf deine Abhängigkeiten und deine Tools.</translation>
    </message>
    <message>
        <source>Tes dépendances d’abord, puis les outils voisins et leurs alternatives.</source>
        <translation>Erst deine Abhängigkeiten, dann benachbarte Tools und ihre Alternativen.</translation>
    </message>
    <message>
        <source>Tes dépendances, leurs voisins, et quelques découvertes hors de tes domaines.</source>
        <translation>Deine Abhängigkeiten, ihre Nachbarn und ein paar Entdeckungen außerhalb deiner Gebiete.</translation>
    </message>
</context>
<context>
    <name>Reflex</name>
    <message>
        <source>Les mises à jour de ta stack passent avant les nouveautés.</source>
        <translation>Updates deines Stacks kommen vor Neuheiten.</translation>
    </message>
    <message>
        <source>tu en gardes %1 %, contre %2 % pour le reste</source>
        <translation>du behältst %1 % davon, gegenüber %2 % beim Rest</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ Reserve</translation>
    </message>
    <message>
        <source>Les sujets longs attendent un créneau libre.</source>
        <translation>Lange Themen warten auf eine freie Lücke.</translation>
    </message>
    <message>
        <source>%1 t’intéresse peu en ce moment.</source>
        <translation>%1 interessiert dich gerade wenig.</translation>
    </message>
    <message>
        <source>Les sujets sur %1</source>
        <translation>Die Themen über %1</translation>
    </message>
    <message>
        <source>Les sujets de %1</source>
        <translation>Die Themen von %1</translation>
    </message>
    <message>
        <source>%1 valent plus pour toi que je ne le pensais.</source>
        <translation>%1 sind dir mehr wert, als ich dachte.</translation>
    </message>
    <message>
        <source>%1 valent moins pour toi que je ne le pensais.</source>
        <translation>%1 sind dir weniger wert, als ich dachte.</translation>
    </message>
    <message>
        <source>Ce qui remonte</source>
        <translation>Was steigt</translation>
    </message>
    <message>
        <source>Ce qui descend</source>
        <translation>Was sinkt</translation>
    </message>
    <message>
        <source>Ce qui attend</source>
        <translation>Was wartet</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets d’une heure ou plus remis à plus tard sur %1</source>
        <translation>
            <numerusform>%n Thema von einer Stunde oder mehr verschoben, von %1</numerusform>
            <numerusform>%n Themen von einer Stunde oder mehr verschoben, von %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets écartés sur %1</source>
        <translation>
            <numerusform>%n Thema beiseitegelegt, von %1</numerusform>
            <numerusform>%n Themen beiseitegelegt, von %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n corrections, +%1 en moyenne</source>
        <translation>
            <numerusform>%n Korrektur, im Schnitt +%1</numerusform>
            <numerusform>%n Korrekturen, im Schnitt +%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n corrections, −%1 en moyenne</source>
        <translation>
            <numerusform>%n Korrektur, im Schnitt −%1</numerusform>
            <numerusform>%n Korrekturen, im Schnitt −%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Les sujets «&#xa0;%1&#xa0;» sont souvent écartés.</source>
        <translation>Themen „%1“ werden oft beiseitegelegt.</translation>
    </message>
    <message>
        <source>%1 «&#xa0;Pas pour moi&#xa0;» sur %2</source>
        <translation>%1 × „Nicht für mich“ von %2</translation>
    </message>
    <message>
        <source>Les sujets de type «&#xa0;%1&#xa0;»</source>
        <translation>Die Themen vom Typ „%1“</translation>
    </message>
</context>
<context>
    <name>ReportGeometry</name>
    <message numerus="yes">
        <source>%1 pts</source>
        <translation>
            <numerusform>%1 Pkt.</numerusform>
            <numerusform>%1 Pkt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportScreen</name>
    <message>
        <source>Ce que ta veille t’a apporté</source>
        <translation>Was dir deine Beobachtung gebracht hat</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Bilanz</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>%n adoptés sur %1</source>
        <translation>
            <numerusform>%n von %1 übernommen</numerusform>
            <numerusform>%n von %1 übernommen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>ScoreBadge</name>
    <message>
        <source>Note 10 sur 10, pépite</source>
        <translation>Note 10 von 10, Perle</translation>
    </message>
    <message>
        <source>Note %1 sur 10</source>
        <translation>Note %1 von 10</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Pas de note&#xa0;: rien n’a pu être lu</source>
        <translation>Keine Note: Es ließ sich nichts lesen</translation>
    </message>
</context>
<context>
    <name>ScreenRegistry</name>
    <message>
        <source>Réglages</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Calibrage</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Prochaine fouille</source>
        <translation>Nächste Suche</translation>
    </message>
</context>
<context>
    <name>SearchEngine</name>
    <message>
        <source>Erreur inattendue.</source>
        <translation>Unerwarteter Fehler.</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté. Ouvre pelko pour te reconnecter.</source>
        <translation>%1 ist nicht mehr angemeldet. Öffne pelko, um dich neu anzumelden.</translation>
    </message>
    <message>
        <source>Tes sujets</source>
        <translation>Deine Themen</translation>
    </message>
    <message>
        <source>Tes sites</source>
        <translation>Deine Seiten</translation>
    </message>
    <message>
        <source>Lecture et tri</source>
        <translation>Lesen und Sortieren</translation>
    </message>
    <message>
        <source>Tes captures</source>
        <translation>Deine Fundstücke</translation>
    </message>
    <message>
        <source>Fouille arrêtée&#xa0;: </source>
        <translation>Suche gestoppt: </translation>
    </message>
    <message>
        <source>Tes sujets&#xa0;: </source>
        <translation>Deine Themen: </translation>
    </message>
    <message>
        <source>Tes sites&#xa0;: </source>
        <translation>Deine Seiten: </translation>
    </message>
    <message>
        <source>Recherche des pages illisibles&#xa0;: </source>
        <translation>Suche nach unlesbaren Seiten: </translation>
    </message>
    <message>
        <source>Lecture et tri&#xa0;: </source>
        <translation>Lesen und Sortieren: </translation>
    </message>
    <message>
        <source>Rien à fouiller&#xa0;: ajoute un dossier de projet ou un sujet dans Ton territoire.</source>
        <translation>Nichts zu suchen: Füge in Dein Revier einen Projektordner oder ein Thema hinzu.</translation>
    </message>
</context>
<context>
    <name>SearchResults</name>
    <message>
        <source>En attente d’étude</source>
        <translation>Wartet aufs Studieren</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>SectionHeader</name>
    <message>
        <source>Recherche</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Aucun sujet</source>
        <translation>Kein Thema</translation>
    </message>
    <message>
        <source>Fouille du %1</source>
        <translation>Suche vom %1</translation>
    </message>
    <message>
        <source>Fouille en cours · %1</source>
        <translation>Suche läuft · %1</translation>
    </message>
    <message>
        <source>Première fouille à venir</source>
        <translation>Erste Suche steht bevor</translation>
    </message>
    <message>
        <source>Tous les sujets de la fouille sont triés</source>
        <translation>Alle Themen der Suche sind sortiert</translation>
    </message>
    <message>
        <source>Environ %1 de tri · %2 de lecture</source>
        <translation>Etwa %1 Sortieren · %2 Lesen</translation>
    </message>
    <message>
        <source>Cette semaine</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Rempli à %1 % de tes %2</source>
        <translation>%1 % deiner %2 gefüllt</translation>
    </message>
    <message>
        <source>Ce que tu as mis de côté</source>
        <translation>Was du beiseitegelegt hast</translation>
    </message>
    <message>
        <source>Tout ce que tu as fait</source>
        <translation>Alles, was du erledigt hast</translation>
    </message>
    <message>
        <source>Là où le pelko a le droit de fouiner, et comment</source>
        <translation>Wo pelko herumstöbern darf, und wie</translation>
    </message>
    <message>
        <source>Tes changements comptent dès la prochaine fouille · %1</source>
        <translation>Deine Änderungen zählen ab der nächsten Suche · %1</translation>
    </message>
    <message>
        <source>Ce que ta veille t’a apporté</source>
        <translation>Was dir deine Beobachtung gebracht hat</translation>
    </message>
    <message>
        <source>suivant ›</source>
        <translation>weiter ›</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets au programme</source>
        <translation>
            <numerusform>%n Thema im Programm</numerusform>
            <numerusform>%n Themen im Programm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets</source>
        <translation>
            <numerusform>%n Thema</numerusform>
            <numerusform>%n Themen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n Thema zu sortieren</numerusform>
            <numerusform>%n Themen zu sortieren</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>%n adoptés sur %1</source>
        <translation>
            <numerusform>%n von %1 übernommen</numerusform>
            <numerusform>%n von %1 übernommen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SectionSwitch</name>
    <message>
        <source>Je fouille pour toi…</source>
        <translation>Ich suche für dich…</translation>
    </message>
    <message>
        <source>Pile vide.</source>
        <translation>Stapel leer.</translation>
    </message>
    <message>
        <source>Tout est trié. Prochaine fouille %1.</source>
        <translation>Alles sortiert. Nächste Suche %1.</translation>
    </message>
    <message>
        <source>Voir le programme</source>
        <translation>Programm ansehen</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Jetzt suchen</translation>
    </message>
    <message>
        <source>Programme fini, il te reste %1.</source>
        <translation>Programm fertig, dir bleiben %1.</translation>
    </message>
    <message>
        <source>Tout ce que tu as gardé est fait. Je peux fouiller maintenant pour remplir le reste de ta semaine, sans attendre %1.</source>
        <translation>Alles, was du behalten hast, ist erledigt. Ich kann jetzt suchen, um den Rest deiner Woche zu füllen, ohne auf %1 zu warten.</translation>
    </message>
    <message>
        <source>Voir la réserve</source>
        <translation>Reserve ansehen</translation>
    </message>
    <message>
        <source>Ton programme est vide.</source>
        <translation>Dein Programm ist leer.</translation>
    </message>
    <message>
        <source>Ce que tu gardes au tri arrive ici, rangé par urgence et par note.</source>
        <translation>Was du beim Sortieren behältst, landet hier, geordnet nach Dringlichkeit und Note.</translation>
    </message>
    <message>
        <source>Aller trier</source>
        <translation>Sortieren gehen</translation>
    </message>
    <message>
        <source>Rien en réserve.</source>
        <translation>Nichts in Reserve.</translation>
    </message>
    <message>
        <source>Ta bibliothèque est vide.</source>
        <translation>Deine Bibliothek ist leer.</translation>
    </message>
    <message>
        <source>Les sujets que tu termines dans ton programme viennent s’y ranger.</source>
        <translation>Themen, die du in deinem Programm abschließt, werden hier eingeordnet.</translation>
    </message>
    <message>
        <source>Ta liste repart de zéro.</source>
        <translation>Deine Liste fängt von vorn an.</translation>
    </message>
    <message>
        <source>Tes anciens sujets sont dans le fichier mis de côté, intacts. Prochaine fouille %1.</source>
        <translation>Deine alten Themen liegen unberührt in der beiseitegelegten Datei. Nächste Suche %1.</translation>
    </message>
    <message>
        <source>Les nouveaux sujets arrivent dans quelques minutes. Tu peux continuer ailleurs&#xa0;: je te préviens.</source>
        <translation>Die neuen Themen kommen in ein paar Minuten. Mach ruhig woanders weiter: Ich sag dir Bescheid.</translation>
    </message>
    <message>
        <source>Les sujets mis de côté avec «&#xa0;Plus tard&#xa0;» t’attendent ici. Je te les ressors quand ils bougent.</source>
        <translation>Themen, die du mit „Später“ beiseitegelegt hast, warten hier auf dich. Ich hole sie wieder hervor, wenn sich etwas tut.</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Apparence</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Veille</source>
        <translation>Beobachtung</translation>
    </message>
    <message>
        <source>Lancement</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrich&#xad;tigungen</translation>
    </message>
</context>
<context>
    <name>Shortcut</name>
    <message>
        <source>Espace</source>
        <translation>Leertaste</translation>
    </message>
</context>
<context>
    <name>ShortcutsSheet</name>
    <message>
        <source>Partout</source>
        <translation>Überall</translation>
    </message>
    <message>
        <source>À trier</source>
        <translation>Zu sortieren</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Lancer dans %1 ou approfondir avec %2</source>
        <translation>In %1 starten oder mit %2 vertiefen</translation>
    </message>
    <message>
        <source>Réserve et Bibliothèque</source>
        <translation>Reserve und Bibliothek</translation>
    </message>
</context>
<context>
    <name>SourceList</name>
    <message>
        <source>Sources</source>
        <translation>Quellen</translation>
    </message>
</context>
<context>
    <name>StartRefusal</name>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Pelko ne démarre pas&#xa0;: son dossier de données est inutilisable</source>
        <translation>Pelko startet nicht: Sein Datenordner ist nicht nutzbar</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2. Pelko y garde tes sujets et doit pouvoir y écrire. Corrige-le, puis relance Pelko.</source>
        <translation>%1: %2. Pelko bewahrt dort deine Themen auf und muss hineinschreiben können. Behebe das und starte Pelko dann neu.</translation>
    </message>
    <message>
        <source>Un fichier occupe la place de ce dossier</source>
        <translation>Eine Datei steht an der Stelle dieses Ordners</translation>
    </message>
    <message>
        <source>Pelko ne démarre pas&#xa0;: son dossier n’est pas protégé</source>
        <translation>Pelko startet nicht: sein Ordner ist nicht geschützt</translation>
    </message>
    <message>
        <source>D’autres comptes de cet ordinateur peuvent écrire dans le dossier de données de Pelko (%1)&#xa0;: ils pourraient modifier tes sujets ou empêcher Pelko de démarrer. Réserve ce dossier à ton compte (chmod 700 «&#xa0;%1&#xa0;»), puis relance Pelko.</source>
        <translation>Andere Konten auf diesem Computer können in Pelkos Datenordner (%1) schreiben: Sie könnten deine Themen ändern oder den Start von Pelko verhindern. Beschränke diesen Ordner auf dein Konto (chmod 700 „%1“) und starte Pelko dann neu.</translation>
    </message>
    <message>
        <source>Pelko tourne déjà</source>
        <translation>Pelko läuft bereits</translation>
    </message>
    <message>
        <source>Un autre Pelko se sert déjà de ton dossier de données (%1), mais il ne répond pas. Attends qu’il ait fini de démarrer, ou ferme-le, puis relance Pelko.</source>
        <translation>Ein anderes Pelko nutzt deinen Datenordner (%1) bereits, antwortet aber nicht. Warte, bis es fertig gestartet ist, oder schließ es, und starte Pelko dann neu.</translation>
    </message>
</context>
<context>
    <name>TerminalLauncher</name>
    <message>
        <source>le terminal choisi est introuvable.</source>
        <translation>das gewählte Terminal ist nicht zu finden.</translation>
    </message>
    <message>
        <source>le dossier du projet est introuvable.</source>
        <translation>der Projektordner ist nicht zu finden.</translation>
    </message>
    <message>
        <source>Le Terminal n’a pas pu être ouvert&#xa0;: %1</source>
        <translation>Das Terminal ließ sich nicht öffnen: %1</translation>
    </message>
</context>
<context>
    <name>TerritoryEdits</name>
    <message>
        <source>un projet</source>
        <translation>ein Projekt</translation>
    </message>
</context>
<context>
    <name>Tier</name>
    <message>
        <source>Urgent</source>
        <translation>Dringend</translation>
    </message>
    <message>
        <source>Très pertinent</source>
        <translation>Sehr relevant</translation>
    </message>
    <message>
        <source>Pertinent</source>
        <translation>Relevant</translation>
    </message>
    <message>
        <source>À connaître</source>
        <translation>Gut zu wissen</translation>
    </message>
    <message>
        <source>À creuser</source>
        <translation>Genauer ansehen</translation>
    </message>
    <message>
        <source>Urgent</source>
        <comment>plural</comment>
        <translation>Dringend</translation>
    </message>
    <message>
        <source>Très pertinents</source>
        <translation>Sehr relevant</translation>
    </message>
    <message>
        <source>Pertinents</source>
        <translation>Relevant</translation>
    </message>
    <message>
        <source>À connaître</source>
        <comment>plural</comment>
        <translation>Gut zu wissen</translation>
    </message>
    <message>
        <source>À creuser</source>
        <comment>plural</comment>
        <translation>Genauer ansehen</translation>
    </message>
</context>
<context>
    <name>Topic</name>
    <message>
        <source>Sécurité</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Changement cassant</source>
        <translation>Breaking Change</translation>
    </message>
    <message>
        <source>À migrer</source>
        <translation>Zu migrieren</translation>
    </message>
    <message>
        <source>Amélioration</source>
        <translation>Verbesserung</translation>
    </message>
    <message>
        <source>Nouvelle API</source>
        <translation>Neue API</translation>
    </message>
    <message>
        <source>Outillage</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Outil</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>Produit</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Discussion</source>
        <translation>Diskussion</translation>
    </message>
    <message>
        <source>Annonce</source>
        <translation>Ankündigung</translation>
    </message>
    <message>
        <source>Avant le %1</source>
        <translation>Vor dem %1</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Dringend</translation>
    </message>
    <message>
        <source>Publié le %1</source>
        <translation>Veröffentlicht am %1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
</context>
<context>
    <name>TopicFileSync</name>
    <message>
        <source>Je n’arrive pas à lire ton fichier de sujets (erreur du disque)&#xa0;: je n’écris pas par-dessus</source>
        <translation>Ich kann deine Themendatei nicht lesen (Festplattenfehler): Ich schreibe nicht darüber</translation>
    </message>
    <message>
        <source>Un autre programme écrit encore ton fichier de sujets&#xa0;: je n’écris pas par-dessus</source>
        <translation>Ein anderes Programm schreibt noch in deine Themendatei: Ich schreibe nicht darüber</translation>
    </message>
    <message>
        <source>Ton dossier de données a été remplacé pendant que je tournais (une copie, une restauration)&#xa0;: je n’y écris plus. Quitte et relance Pelko pour reprendre sur ce dossier</source>
        <translation>Dein Datenordner wurde ersetzt, während ich lief (eine Kopie, eine Wiederherstellung): Ich schreibe nicht mehr hinein. Beende Pelko und starte es neu, um mit diesem Ordner weiterzumachen</translation>
    </message>
    <message>
        <source>Le fichier %1 est en lecture seule</source>
        <translation>Die Datei %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Ton fichier de sujets est illisible et je n’ai pas pu le mettre de côté : je n’écris pas par-dessus</source>
        <translation>Deine Themendatei ist unlesbar und ich konnte sie nicht beiseitelegen: Ich überschreibe sie nicht</translation>
    </message>
</context>
<context>
    <name>TriageBar</name>
    <message>
        <source>Garder</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Pas pour moi</source>
        <translation>Nicht für mich</translation>
    </message>
    <message>
        <source>Gardé pour le programme.</source>
        <translation>Fürs Programm behalten.</translation>
    </message>
    <message>
        <source>Mis en réserve.</source>
        <translation>In die Reserve gelegt.</translation>
    </message>
    <message>
        <source>Mis de côté.</source>
        <translation>Beiseitegelegt.</translation>
    </message>
</context>
<context>
    <name>TriageHint</name>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>UnsavedQuitSheet</name>
    <message>
        <source>%1. Si tu quittes maintenant, tes derniers changements sont perdus. Je peux réessayer, ou, puisque je ne peux rien écrire à côté de ton fichier, garder une copie de tes sujets dans %2.</source>
        <translation>%1. Wenn du jetzt beendest, gehen deine letzten Änderungen verloren. Ich kann es erneut versuchen oder, da ich neben deine Datei nichts schreiben kann, eine Kopie deiner Themen in %2 aufbewahren.</translation>
    </message>
    <message>
        <source>Tes derniers changements ne sont pas enregistrés.</source>
        <translation>Deine letzten Änderungen sind nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1. Si tu quittes maintenant, tes derniers changements sont perdus. Je peux réessayer, ou garder une copie de tes sujets à côté de ton fichier, dans %2.</source>
        <translation>%1. Wenn du jetzt beendest, gehen deine letzten Änderungen verloren. Ich kann es erneut versuchen oder eine Kopie deiner Themen neben deiner Datei ablegen, in %2.</translation>
    </message>
    <message>
        <source>L’enregistrement n’a pas fini à temps</source>
        <translation>Das Speichern wurde nicht rechtzeitig fertig</translation>
    </message>
    <message>
        <source>Je n’ai pas pu écrire la copie non plus&#xa0;: %1</source>
        <translation>Auch die Kopie konnte ich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Garder une copie</source>
        <translation>Kopie behalten</translation>
    </message>
    <message>
        <source>Quitter quand même</source>
        <translation>Trotzdem beenden</translation>
    </message>
</context>
<context>
    <name>WeekTile</name>
    <message>
        <source>Semaine remplie ✓</source>
        <translation>Woche voll ✓</translation>
    </message>
    <message>
        <source>%1 au programme</source>
        <translation>%1 im Programm</translation>
    </message>
    <message>
        <source>reste %1, tout au programme</source>
        <translation>noch %1, alles im Programm</translation>
    </message>
    <message>
        <source>programme vide</source>
        <translation>leeres Programm</translation>
    </message>
    <message>
        <source>Compléter ma semaine ›</source>
        <translation>Meine Woche auffüllen ›</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Ajouter un sujet, depuis n’importe quelle app</source>
        <translation>Ein Thema hinzufügen, aus jeder App</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>Ein Thema hinzufügen</translation>
    </message>
    <message>
        <source>Aller à une rubrique</source>
        <translation>Zu einem Bereich gehen</translation>
    </message>
    <message>
        <source>Passer du menu au contenu</source>
        <translation>Vom Menü zum Inhalt wechseln</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Jetzt suchen</translation>
    </message>
    <message>
        <source>Annuler le dernier tri</source>
        <translation>Letzte Sortierung rückgängig machen</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>%1  ou  %2</source>
        <translation>%1  oder  %2</translation>
    </message>
    <message>
        <source>Ces raccourcis</source>
        <translation>Diese Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>Worth</name>
    <message>
        <source>Bof</source>
        <translation>Naja</translation>
    </message>
    <message>
        <source>Utile</source>
        <translation>Nützlich</translation>
    </message>
    <message>
        <source>Pépite</source>
        <translation>Perle</translation>
    </message>
</context>
<context>
    <name>pelko::app::MenuCommands</name>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Jetzt suchen</translation>
    </message>
    <message>
        <source>Rechercher des mises à jour…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Réglages…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Raccourcis clavier</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Envoyer un retour…</source>
        <translation>Feedback senden…</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Annuler le tri</source>
        <translation>Sortierung rückgängig</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Masquer la barre latérale</source>
        <translation>Seitenleiste ausblenden</translation>
    </message>
    <message>
        <source>Afficher la barre latérale</source>
        <translation>Seitenleiste einblenden</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Aller</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Fouille</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>pelko::app::Notifier</name>
    <message>
        <source>Urgent · %1</source>
        <translation>Dringend · %1</translation>
    </message>
    <message>
        <source>ta stack</source>
        <translation>dein Stack</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Trier maintenant</source>
        <translation>Jetzt sortieren</translation>
    </message>
    <message>
        <source>Je n’ai pas pu fouiller</source>
        <translation>Ich konnte nicht suchen</translation>
    </message>
    <message>
        <source>Ton programme de la semaine</source>
        <translation>Dein Programm der Woche</translation>
    </message>
    <message numerus="yes">
        <source>et %n autres sujets à trier</source>
        <translation>
            <numerusform>und %n weiteres Thema zu sortieren</numerusform>
            <numerusform>und %n weitere Themen zu sortieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n Thema zu sortieren</numerusform>
            <numerusform>%n Themen zu sortieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets t’attendent encore. Un créneau avant le week-end&#xa0;?</source>
        <translation>
            <numerusform>%n Thema wartet noch auf dich. Eine Lücke vor dem Wochenende?</numerusform>
            <numerusform>%n Themen warten noch auf dich. Eine Lücke vor dem Wochenende?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::app::PelkoApplication</name>
    <message>
        <source>Ouvrir pelko</source>
        <translation>pelko öffnen</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>Ein Thema hinzufügen</translation>
    </message>
</context>
<context>
    <name>pelko::design::ComingSoon</name>
    <message>
        <source>Bientôt ici</source>
        <translation>Bald hier</translation>
    </message>
</context>
<context>
    <name>pelko::design::SourceBadge</name>
    <message>
        <source>Idée</source>
        <translation>Idee</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::AiStep</name>
    <message>
        <source>Je fouille le web pour toi.</source>
        <translation>Ich durchsuche das Web für dich.</translation>
    </message>
    <message>
        <source>Tu pourras toujours changer d’IA plus tard dans les Réglages.</source>
        <translation>Du kannst die KI später jederzeit in den Einstellungen wechseln.</translation>
    </message>
    <message>
        <source>Je n’ai trouvé aucune IA sur ton ordi. Choisis celle qui va avec un compte que tu as déjà.</source>
        <translation>Ich habe auf deinem Rechner keine KI gefunden. Wähl die, die zu einem Konto passt, das du schon hast.</translation>
    </message>
    <message>
        <source>Continuer avec %1</source>
        <translation>Weiter mit %1</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Avec laquelle de tes IA&#xa0;? Je fouille avec ton compte, comme si tu lui parlais toi-même.</source>
        <translation>Mit welcher deiner KIs? Ich suche mit deinem Konto, als würdest du selbst mit ihr sprechen.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::CalibrationSheet</name>
    <message>
        <source>Ton premier tri est fait</source>
        <translation>Deine erste Sortierung ist fertig</translation>
    </message>
    <message>
        <source>PREMIER TRI</source>
        <translation>ERSTE SORTIERUNG</translation>
    </message>
    <message>
        <source>Ces sujets étaient…</source>
        <translation>Diese Themen waren…</translation>
    </message>
    <message>
        <source>C’est réglé</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>CE QUE J’AI APPRIS</source>
        <translation>WAS ICH GELERNT HABE</translation>
    </message>
    <message>
        <source>Tout se retouche dans Ton territoire&#xa0;: rayon et réflexes.</source>
        <translation>Alles lässt sich in Dein Revier nachjustieren: Radius und Reflexe.</translation>
    </message>
    <message>
        <source>Rien de net encore&#xa0;: tes choix ne dessinent pas de règle. J’apprends à chaque tri, et tu verras mes réflexes dans Ton territoire.</source>
        <translation>Noch nichts Klares: Deine Entscheidungen ergeben keine Regel. Ich lerne bei jeder Sortierung, und du siehst meine Reflexe in Dein Revier.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::GroundStep</name>
    <message>
        <source>Je fouillerai pour un</source>
        <translation>Ich suche für einen</translation>
    </message>
    <message>
        <source>Ton métier</source>
        <translation>Dein Beruf</translation>
    </message>
    <message>
        <source>Tes projets</source>
        <translation>Deine Projekte</translation>
    </message>
    <message>
        <source>Dépose le dossier d’un projet</source>
        <translation>Leg den Ordner eines Projekts ab</translation>
    </message>
    <message>
        <source>Je lis ses dépendances pour suivre ta stack, rien d’autre.</source>
        <translation>Ich lese seine Abhängigkeiten, um deinem Stack zu folgen, sonst nichts.</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>Ordner auswählen…</translation>
    </message>
    <message>
        <source>Dépose un dossier ici, ou</source>
        <translation>Leg einen Ordner hier ab, oder</translation>
    </message>
    <message>
        <source>choisis-le</source>
        <translation>wähl ihn aus</translation>
    </message>
    <message>
        <source>Tes apps</source>
        <translation>Deine Apps</translation>
    </message>
    <message>
        <source>clique pour écarter</source>
        <translation>klicken zum Ausschließen</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Lancer la première fouille</source>
        <translation>Erste Suche starten</translation>
    </message>
    <message>
        <source>Montre-moi tes projets</source>
        <translation>Zeig mir deine Projekte</translation>
    </message>
    <message>
        <source>Voilà ce que j’ai trouvé</source>
        <translation>Das habe ich gefunden</translation>
    </message>
    <message>
        <source>Ajoute au moins un sujet ou un projet</source>
        <translation>Füge mindestens ein Thema oder ein Projekt hinzu</translation>
    </message>
    <message>
        <source>%1 sur 6 · au-delà, la fouille se dilue</source>
        <translation>%1 von 6 · darüber hinaus verwässert die Suche</translation>
    </message>
    <message>
        <source>Retire un sujet pour en ajouter un</source>
        <translation>Entferne ein Thema, um ein neues hinzuzufügen</translation>
    </message>
    <message>
        <source>Ajoute un sujet ou une envie…</source>
        <translation>Füge ein Thema oder einen Wunsch hinzu…</translation>
    </message>
    <message>
        <source>aucun fichier de dépendances</source>
        <translation>keine Abhängigkeitsdatei</translation>
    </message>
    <message>
        <source>Retirer %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Choisis les dossiers de tes projets. Je lis seulement leurs fichiers de dépendances.</source>
        <translation>Wähl die Ordner deiner Projekte. Ich lese nur ihre Abhängigkeitsdateien.</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances suivies</source>
        <translation>
            <numerusform>%n Abhängigkeit verfolgt</numerusform>
            <numerusform>%n Abhängigkeiten verfolgt</numerusform>
        </translation>
    </message>
    <message>
        <source>Dépose leurs dossiers&#xa0;: je lis leurs dépendances pour suivre ta stack, rien d’autre.</source>
        <translation>Leg ihre Ordner ab: Ich lese ihre Abhängigkeiten, um deinem Stack zu folgen, sonst nichts.</translation>
    </message>
    <message>
        <source>Lu sur ton ordi. Voilà où je chercherai&#xa0;: retire ce qui ne compte pas, ajoute ce qui manque.</source>
        <translation>Auf deinem Rechner gelesen. Hier werde ich suchen: Entfern, was nicht zählt, füg hinzu, was fehlt.</translation>
    </message>
    <message>
        <source>ton envie</source>
        <translation>dein Wunsch</translation>
    </message>
    <message>
        <source>%1 ajouté à tes sujets</source>
        <translation>%1 zu deinen Themen hinzugefügt</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::ReadyStep</name>
    <message>
        <source>Rien de solide cette fois. Je refouille lundi.</source>
        <translation>Diesmal nichts Handfestes. Ich suche am Montag wieder.</translation>
    </message>
    <message>
        <source>Ouvrir pelko</source>
        <translation>pelko öffnen</translation>
    </message>
    <message numerus="yes">
        <source>Voir les %n sujets</source>
        <translation>
            <numerusform>Das Thema ansehen</numerusform>
            <numerusform>Die %n Themen ansehen</numerusform>
        </translation>
    </message>
    <message>
        <source>La fouille s’est arrêtée en route.</source>
        <translation>Die Suche ist unterwegs stehen geblieben.</translation>
    </message>
    <message>
        <source>La première fouille n’a pas abouti.</source>
        <translation>Die erste Suche hat nicht geklappt.</translation>
    </message>
    <message>
        <source>C’est prêt.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Choisir une autre IA</source>
        <translation>Eine andere KI wählen</translation>
    </message>
    <message>
        <source>Ouvrir pelko quand même</source>
        <translation>pelko trotzdem öffnen</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets t’attendent dans À trier. Tu les tries au clavier&#xa0;: G, L, X.</source>
        <translation>
            <numerusform>%n Thema wartet in Zu sortieren auf dich. Du sortierst es per Tastatur: G, L, X.</numerusform>
            <numerusform>%n Themen warten in Zu sortieren auf dich. Du sortierst sie per Tastatur: G, L, X.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ton IA n’est pas prête&#xa0;: vérifie qu’elle est installée et connectée.</source>
        <translation>Deine KI ist nicht bereit: Prüfe, ob sie installiert und angemeldet ist.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::SearchingStep</name>
    <message>
        <source>Ensuite, je fouille seul chaque lundi à 8:00.</source>
        <translation>Danach suche ich allein jeden Montag um 8:00.</translation>
    </message>
    <message>
        <source>Je fouille pour toi</source>
        <translation>Ich suche für dich</translation>
    </message>
    <message>
        <source>En général quelques minutes par projet%1. Je te préviens quand c’est prêt.</source>
        <translation>Meist ein paar Minuten pro Projekt%1. Ich sag dir Bescheid, wenn es fertig ist.</translation>
    </message>
</context>
<context>
    <name>pelko::base::FileWrite</name>
    <message>
        <source>Pelko n’a pas le droit d’écrire à cet endroit</source>
        <translation>Pelko darf dort nicht schreiben</translation>
    </message>
    <message>
        <source>Le disque est en lecture seule</source>
        <translation>Die Festplatte ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Le disque a signalé une erreur de lecture ou d’écriture</source>
        <translation>Die Festplatte hat einen Lese- oder Schreibfehler gemeldet</translation>
    </message>
    <message>
        <source>Le dossier des données n’existe plus à cet endroit</source>
        <translation>Der Datenordner existiert dort nicht mehr</translation>
    </message>
    <message>
        <source>Le chemin du fichier n’est pas utilisable</source>
        <translation>Der Pfad der Datei ist nicht verwendbar</translation>
    </message>
    <message>
        <source>Le système manque de ressources pour ouvrir le fichier</source>
        <translation>Dem System fehlen die Mittel, die Datei zu öffnen</translation>
    </message>
    <message>
        <source>Erreur du système (%1)</source>
        <translation>Systemfehler (%1)</translation>
    </message>
    <message>
        <source>Plus de place sur le disque</source>
        <translation>Kein Platz mehr auf der Festplatte</translation>
    </message>
    <message>
        <source>Écriture interrompue sans raison donnée par le système</source>
        <translation>Schreiben abgebrochen, ohne dass das System einen Grund nennt</translation>
    </message>
</context>
<context>
    <name>pelko::base::Updater</name>
    <message>
        <source>Tu es à jour</source>
        <translation>Du bist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>pelko %1 est la dernière version.</source>
        <translation>pelko %1 ist die neueste Version.</translation>
    </message>
    <message>
        <source>La mise à jour n’a pas pu s’installer</source>
        <translation>Das Update ließ sich nicht installieren</translation>
    </message>
    <message>
        <source>pelko reste dans sa version actuelle. Je réessaierai à la prochaine vérification.</source>
        <translation>pelko bleibt bei seiner aktuellen Version. Ich versuche es bei der nächsten Prüfung erneut.</translation>
    </message>
    <message>
        <source>Je n’ai pas pu vérifier les mises à jour</source>
        <translation>Ich konnte nicht nach Updates suchen</translation>
    </message>
    <message>
        <source>Vérifie ta connexion à Internet, puis réessaie.</source>
        <translation>Prüfe deine Internetverbindung und versuch es dann noch mal.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::AccuracyCard</name>
    <message>
        <source>Le pelko apprend de toi</source>
        <translation>pelko lernt von dir</translation>
    </message>
    <message>
        <source>Surestime</source>
        <translation>Überschätzt</translation>
    </message>
    <message>
        <source>Sous-estime</source>
        <translation>Unterschätzt</translation>
    </message>
    <message>
        <source>vise juste</source>
        <translation>trifft genau</translation>
    </message>
    <message>
        <source>Écart moyen entre ma note et la tienne, sur tes corrections et tes Bof / Utile / Pépite</source>
        <translation>Durchschnittliche Abweichung zwischen meiner Note und deiner, über deine Korrekturen und deine Naja / Nützlich / Perle</translation>
    </message>
    <message numerus="yes">
        <source>d’écart avec tes notes, sur %n sujets</source>
        <translation>
            <numerusform>Abweichung von deinen Noten, über %n Thema</numerusform>
            <numerusform>Abweichung von deinen Noten, über %n Themen</numerusform>
        </translation>
    </message>
    <message>
        <source>Par rapport à %1&#xa0;: %2</source>
        <translation>Im Vergleich zu %1: %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::DomainTimeCard</name>
    <message>
        <source>Le remplacer ›</source>
        <translation>Ersetzen ›</translation>
    </message>
    <message>
        <source> réglé à %1, aucun sujet traité sur la période.</source>
        <translation> auf %1 gestellt, kein Thema im Zeitraum bearbeitet.</translation>
    </message>
    <message>
        <source>Rien de gardé sur la période.</source>
        <translation>Nichts behalten im Zeitraum.</translation>
    </message>
    <message>
        <source>Tes domaines&#xa0;: prévu et réel</source>
        <translation>Deine Gebiete: geplant und tatsächlich</translation>
    </message>
    <message>
        <source>1 case = 1 h · trait&#xa0;: prévu</source>
        <translation>1 Kästchen = 1 Std. · Strich: geplant</translation>
    </message>
    <message>
        <source>1 case = %1 h · trait&#xa0;: prévu</source>
        <translation>1 Kästchen = %1 Std. · Strich: geplant</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2 sur %3</source>
        <translation>%1: %2 von %3</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::GemsCard</name>
    <message>
        <source>Tout voir dans la Bibliothèque ›</source>
        <translation>Alles in der Bibliothek ansehen ›</translation>
    </message>
    <message>
        <source>Tes pépites</source>
        <translation>Deine Perlen</translation>
    </message>
    <message>
        <source>adopté dans %1</source>
        <translation>übernommen in %1</translation>
    </message>
    <message>
        <source>%1 sur la période</source>
        <translation>%1 im Zeitraum</translation>
    </message>
    <message>
        <source>Tes pépites · %1</source>
        <translation>Deine Perlen · %1</translation>
    </message>
    <message>
        <source>★ Pépite</source>
        <translation>★ Perle</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::RegularityCard</name>
    <message>
        <source>Régularité</source>
        <translation>Regelmäßigkeit</translation>
    </message>
    <message>
        <source>autres jours</source>
        <translation>andere Tage</translation>
    </message>
    <message>
        <source>/ sem.</source>
        <translation>/ Woche</translation>
    </message>
    <message numerus="yes">
        <source>%n semaines</source>
        <translation>
            <numerusform>%n Woche</numerusform>
            <numerusform>%n Wochen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::ReportCard</name>
    <message>
        <source>ÇA MONTE</source>
        <translation>IM AUFWIND</translation>
    </message>
    <message>
        <source>À SURVEILLER</source>
        <translation>IM AUGE BEHALTEN</translation>
    </message>
    <message>
        <source>Rien de marquant cette période.</source>
        <translation>Nichts Auffälliges in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Rien à signaler.</source>
        <translation>Nichts zu melden.</translation>
    </message>
    <message>
        <source>Part de tes décisions qui suivent ma note&#xa0;: gardé à 6 et plus, écarté en dessous.</source>
        <translation>Anteil deiner Entscheidungen, die meiner Note folgen: ab 6 behalten, darunter beiseitegelegt.</translation>
    </message>
    <message>
        <source>Marque «&#xa0;Pépite&#xa0;» les sujets qui valaient vraiment le coup, dans la Bibliothèque&#xa0;: ils apparaîtront ici.</source>
        <translation>Markiere in der Bibliothek die Themen, die es wirklich wert waren, als „Perle“: Sie erscheinen dann hier.</translation>
    </message>
    <message>
        <source>d’affilée. Un pétale par jour&#xa0;: sa longueur = ton temps moyen ce jour-là, sur 4 semaines.</source>
        <translation>am Stück. Ein Blütenblatt pro Tag: seine Länge = deine durchschnittliche Zeit an diesem Tag, über 4 Wochen.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::ReportPending</name>
    <message>
        <source>Ton premier bilan arrive bientôt.</source>
        <translation>Deine erste Bilanz kommt bald.</translation>
    </message>
    <message>
        <source>Voir un bilan d’exemple</source>
        <translation>Eine Beispielbilanz ansehen</translation>
    </message>
    <message numerus="yes">
        <source>Il me faut au moins %n sujets faits pour te dire quelque chose de juste.</source>
        <translation>
            <numerusform>Ich brauche mindestens %n erledigtes Thema, um dir etwas Treffendes zu sagen.</numerusform>
            <numerusform>Ich brauche mindestens %n erledigte Themen, um dir etwas Treffendes zu sagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets faits sur %1</source>
        <translation>
            <numerusform>%n von %1 Themen erledigt</numerusform>
            <numerusform>%n von %1 Themen erledigt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::TrendsCard</name>
    <message>
        <source>Tendances</source>
        <translation>Trends</translation>
    </message>
</context>
<context>
    <name>pelko::share::ProjectChip</name>
    <message>
        <source>Choisi</source>
        <translation>Gewählt</translation>
    </message>
</context>
<context>
    <name>pelko::share::ProjectChips</name>
    <message>
        <source>Pour quel projet&#xa0;?</source>
        <translation>Für welches Projekt?</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareCommandLine</name>
    <message>
        <source>Il manque le titre après --title.</source>
        <translation>Nach --title fehlt der Titel.</translation>
    </message>
    <message>
        <source>Option inconnue&#xa0;: %1</source>
        <translation>Unbekannte Option: %1</translation>
    </message>
    <message>
        <source>Utilisation&#xa0;: pelko-share [--title TITRE] LIEN|FICHIER|TEXTE…
Garde une page, un fichier ou un texte pour la prochaine fouille de pelko.
Un texte peut aussi arriver sur l’entrée standard&#xa0;: echo &quot;…&quot; | pelko-share

  --title TITRE   le titre de ce que tu partages
  -h, --help      affiche cette aide
</source>
        <translation>Aufruf: pelko-share [--title TITEL] LINK|DATEI|TEXT…
Behält eine Seite, eine Datei oder einen Text für pelkos nächste Suche.
Ein Text kann auch über die Standardeingabe kommen: echo &quot;…&quot; | pelko-share

  --title TITEL   der Titel dessen, was du teilst
  -h, --help      zeigt diese Hilfe
</translation>
    </message>
    <message>
        <source>%1 est un dossier&#xa0;: je ne partage que des liens, des fichiers et du texte.</source>
        <translation>%1 ist ein Ordner: Ich teile nur Links, Dateien und Text.</translation>
    </message>
    <message>
        <source>%1 n’est pas un fichier ordinaire&#xa0;: je ne le lis pas et ne le partage pas.</source>
        <translation>%1 ist keine normale Datei: Ich lese sie nicht und teile sie nicht.</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareModel</name>
    <message>
        <source>Je n’ai pas pu le transmettre à pelko. Ouvre pelko une fois, puis réessaie.</source>
        <translation>Ich konnte es nicht an pelko weitergeben. Öffne pelko einmal und versuch es dann noch mal.</translation>
    </message>
    <message>
        <source>Ton disque est plein&#xa0;: je n’ai pas pu le garder pour pelko. Libère un peu de place, puis réessaie.</source>
        <translation>Deine Festplatte ist voll: Ich konnte es nicht für pelko aufheben. Mach etwas Platz frei und versuch es dann noch mal.</translation>
    </message>
    <message>
        <source>C’est trop long pour pelko (plus de 8 Mo)&#xa0;: raccourcis ton pourquoi, puis réessaie.</source>
        <translation>Das ist zu lang für pelko (über 8 MB): Kürze dein Warum und versuch es dann noch mal.</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareSheet</name>
    <message>
        <source>pelko — À étudier à la prochaine fouille</source>
        <translation>pelko — Bei der nächsten Suche studieren</translation>
    </message>
    <message>
        <source>À étudier à la prochaine fouille</source>
        <translation>Bei der nächsten Suche studieren</translation>
    </message>
    <message>
        <source>J’ai aussi le texte de la page, tel que tu le vois.</source>
        <translation>Ich habe auch den Text der Seite, so wie du ihn siehst.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Dépose ici un lien, un fichier ou un texte.</source>
        <translation>Leg hier einen Link, eine Datei oder einen Text ab.</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)&#xa0;: ce que tu veux en tirer</source>
        <translation>Warum? (optional): was du daraus mitnehmen willst</translation>
    </message>
</context>
<context>
    <name>pelko::share::StandardInput</name>
    <message>
        <source>Le texte reçu sur l’entrée standard dépasse %1 Mo&#xa0;: je ne le partage pas.</source>
        <translation>Der über die Standardeingabe empfangene Text ist größer als %1 MB: Ich teile ihn nicht.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::NextSearchPanel</name>
    <message>
        <source>Prochaine fouille</source>
        <translation>Nächste Suche</translation>
    </message>
    <message>
        <source>Changer les jours et l’heure</source>
        <translation>Tage und Uhrzeit ändern</translation>
    </message>
    <message>
        <source>Ce que je fouille</source>
        <translation>Was ich durchsuche</translation>
    </message>
    <message>
        <source>Ton territoire ›</source>
        <translation>Dein Revier ›</translation>
    </message>
    <message>
        <source>Tout étudier maintenant</source>
        <translation>Alles jetzt studieren</translation>
    </message>
    <message>
        <source>Colle un lien ou tape une idée…</source>
        <translation>Füge einen Link ein oder tipp eine Idee…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Rien en attente.</source>
        <translation>Nichts wartet.</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>FOUILLE EN COURS</source>
        <translation>SUCHE LÄUFT</translation>
    </message>
    <message>
        <source>PROCHAINE FOUILLE</source>
        <translation>NÄCHSTE SUCHE</translation>
    </message>
    <message>
        <source>En cours…</source>
        <translation>Läuft…</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Jetzt suchen</translation>
    </message>
    <message>
        <source>Ce que tu m’as confié · %1</source>
        <translation>Was du mir anvertraut hast · %1</translation>
    </message>
    <message>
        <source>Tes apps</source>
        <translation>Deine Apps</translation>
    </message>
    <message>
        <source>Choisir les apps et les outils dont je tiens compte</source>
        <translation>Die Apps und Tools wählen, die ich berücksichtige</translation>
    </message>
    <message>
        <source>Rayon</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>clique pour écarter</source>
        <translation>klicken zum Ausschließen</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances</source>
        <translation>
            <numerusform>%n Abhängigkeit</numerusform>
            <numerusform>%n Abhängigkeiten</numerusform>
        </translation>
    </message>
    <message>
        <source>Un lien, un fichier ou une idée à creuser&#xa0;: ajoute-le ici, avec &lt;b&gt;%1&lt;/b&gt; ou depuis l’icône de pelko. Je l’étudierai à cette fouille.</source>
        <translation>Ein Link, eine Datei oder eine Idee zum Vertiefen: Füg sie hier hinzu, mit &lt;b&gt;%1&lt;/b&gt; oder über das pelko-Symbol. Ich studiere sie bei dieser Suche.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::PendingRow</name>
    <message>
        <source>Étudier</source>
        <translation>Studieren</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>L’étudier maintenant, sans attendre la fouille</source>
        <translation>Jetzt studieren, ohne auf die Suche zu warten</translation>
    </message>
    <message>
        <source>Sans projet</source>
        <translation>Ohne Projekt</translation>
    </message>
    <message>
        <source>+ Ajouter un pourquoi</source>
        <translation>+ Ein Warum hinzufügen</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? ce que tu veux en tirer</source>
        <translation>Warum? was du daraus mitnehmen willst</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::ScheduleEditor</name>
    <message>
        <source>Passages du pelko</source>
        <translation>pelkos Durchläufe</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Heure de la fouille</source>
        <translation>Uhrzeit der Suche</translation>
    </message>
</context>
<context>
    <name>pelko::ui::capture::MenuBarPanel</name>
    <message>
        <source>  Ajouter un sujet</source>
        <translation>  Ein Thema hinzufügen</translation>
    </message>
    <message>
        <source>Ouvrir pelko</source>
        <translation>pelko öffnen</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Un lien vient d’être copié</source>
        <translation>Gerade wurde ein Link kopiert</translation>
    </message>
    <message>
        <source>pelko ne le lit que si tu le colles</source>
        <translation>pelko liest ihn nur, wenn du ihn einfügst</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Colle, glisse ou tape une idée…</source>
        <translation>Einfügen, ziehen oder eine Idee tippen…</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Je l’étudie à la prochaine fouille.</source>
        <translation>Ich studiere es bei der nächsten Suche.</translation>
    </message>
    <message>
        <source>Étudier maintenant</source>
        <translation>Jetzt studieren</translation>
    </message>
    <message>
        <source>Aucun projet</source>
        <translation>Kein Projekt</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)&#xa0;: ce que tu veux en tirer</source>
        <translation>Warum? (optional): was du daraus mitnehmen willst</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;?</source>
        <translation>Warum?</translation>
    </message>
    <message>
        <source>Ajouté&#xa0;: %1</source>
        <translation>Hinzugefügt: %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AddToolPopover</name>
    <message>
        <source>Un outil que tu utilises</source>
        <translation>Ein Tool, das du nutzt</translation>
    </message>
    <message>
        <source>Canva, Notion, Miro…</source>
        <translation>Canva, Notion, Miro…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Même s’il n’est pas installé&#xa0;: un site, une app web…</source>
        <translation>Auch wenn es nicht installiert ist: eine Seite, eine Web-App…</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AgentSetupTile</name>
    <message>
        <source>Installer</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Autoriser pelko</source>
        <translation>pelko erlauben</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Rouvrir la page</source>
        <translation>Seite erneut öffnen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Copier les commandes</source>
        <translation>Befehle kopieren</translation>
    </message>
    <message>
        <source>En attente…</source>
        <translation>Warte…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Angemeldet</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AppsGrid</name>
    <message>
        <source>Tes apps et outils</source>
        <translation>Deine Apps und Tools</translation>
    </message>
    <message>
        <source>Le retirer</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Ajouter un outil</source>
        <translation>Ein Tool hinzufügen</translation>
    </message>
    <message>
        <source>Le reprendre</source>
        <translation>Wieder aufnehmen</translation>
    </message>
    <message>
        <source>L’écarter</source>
        <translation>Ausschließen</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefPending</name>
    <message>
        <source>Je n’ai pas pu écrire la fiche.</source>
        <translation>Ich konnte den Brief nicht schreiben.</translation>
    </message>
    <message>
        <source>Les sources n’ont pas répondu, ou ton IA non plus.</source>
        <translation>Die Quellen haben nicht geantwortet, deine KI auch nicht.</translation>
    </message>
    <message>
        <source>J’écris la fiche de lecture…</source>
        <translation>Ich schreibe den Lese-Brief…</translation>
    </message>
    <message>
        <source>Je relis les sources · environ une minute</source>
        <translation>Ich lese die Quellen noch mal · etwa eine Minute</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefReading</name>
    <message>
        <source>SUR CETTE FICHE</source>
        <translation>IN DIESEM BRIEF</translation>
    </message>
    <message>
        <source>%1 de lecture</source>
        <translation>%1 Lesezeit</translation>
    </message>
    <message numerus="yes">
        <source>%n sources relues</source>
        <translation>
            <numerusform>%n Quelle geprüft</numerusform>
            <numerusform>%n Quellen geprüft</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefView</name>
    <message>
        <source>L’essentiel</source>
        <translation>Das Wichtigste</translation>
    </message>
    <message>
        <source>Le détail</source>
        <translation>Im Einzelnen</translation>
    </message>
    <message>
        <source>Pour %1</source>
        <translation>Für %1</translation>
    </message>
    <message>
        <source>Pour toi</source>
        <translation>Für dich</translation>
    </message>
    <message>
        <source>Ce qui reste flou</source>
        <translation>Was unklar bleibt</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <source>Fiche de lecture · %1</source>
        <translation>Lese-Brief · %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sources relues</source>
        <translation>
            <numerusform>%n Quelle geprüft</numerusform>
            <numerusform>%n Quellen geprüft</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CorrectionEditor</name>
    <message>
        <source>TA NOTE</source>
        <translation>DEINE NOTE</translation>
    </message>
    <message>
        <source>Ou dis-le avec tes mots…</source>
        <translation>Oder sag es mit deinen Worten…</translation>
    </message>
    <message>
        <source>Retirer ma note</source>
        <translation>Meine Note entfernen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Combien ça vaut pour toi&#xa0;?</source>
        <translation>Wie viel ist es dir wert?</translation>
    </message>
    <message>
        <source>Le pelko a mis %1. Ta note ne change rien à ce sujet-ci&#xa0;: elle lui apprend à mieux noter les prochains.</source>
        <translation>pelko hat %1 gegeben. Deine Note ändert an diesem Thema nichts: Sie bringt ihm bei, die nächsten besser zu bewerten.</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)</source>
        <translation>Warum? (optional)</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CriteriaRow</name>
    <message>
        <source>Pourquoi cette note</source>
        <translation>Warum diese Note</translation>
    </message>
    <message>
        <source>Impact</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <source>Utilisable</source>
        <translation>Nutzbar</translation>
    </message>
    <message>
        <source>Nouveauté</source>
        <translation>Neuheit</translation>
    </message>
    <message>
        <source>Fiabilité</source>
        <translation>Zuverlässigkeit</translation>
    </message>
    <message>
        <source>Donne ta propre note&#xa0;: le pelko en tient compte aux prochaines fouilles</source>
        <translation>Gib deine eigene Note: pelko berücksichtigt sie bei den nächsten Suchen</translation>
    </message>
    <message>
        <source>Ta note&#xa0;: %1</source>
        <translation>Deine Note: %1</translation>
    </message>
    <message>
        <source>Pas d’accord&#xa0;?</source>
        <translation>Nicht einverstanden?</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CriterionGauge</name>
    <message>
        <source>%1 %2 sur 5</source>
        <translation>%1 %2 von 5</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::DeepenButton</name>
    <message>
        <source>Copié · colle-le avec %1</source>
        <translation>Kopiert · füg es mit %1 ein</translation>
    </message>
    <message>
        <source>Approfondir avec Claude</source>
        <translation>Mit Claude vertiefen</translation>
    </message>
    <message>
        <source>Approfondir avec ChatGPT</source>
        <translation>Mit ChatGPT vertiefen</translation>
    </message>
    <message>
        <source>Lancer dans Claude Code</source>
        <translation>In Claude Code starten</translation>
    </message>
    <message>
        <source>Lancer dans Codex</source>
        <translation>In Codex starten</translation>
    </message>
    <message>
        <source>Ouvre le terminal dans le dossier du projet.</source>
        <translation>Öffnet das Terminal im Projektordner.</translation>
    </message>
    <message>
        <source>le terminal ne répond pas.</source>
        <translation>das Terminal antwortet nicht.</translation>
    </message>
    <message>
        <source>ce dossier est fermé dans ton territoire.</source>
        <translation>dieser Ordner ist in deinem Revier gesperrt.</translation>
    </message>
    <message>
        <source>le terminal choisi est introuvable.</source>
        <translation>das gewählte Terminal ist nicht zu finden.</translation>
    </message>
    <message>
        <source>Lancement impossible</source>
        <translation>Start nicht möglich</translation>
    </message>
    <message>
        <source>Aucun navigateur ne s’est ouvert</source>
        <translation>Es hat sich kein Browser geöffnet</translation>
    </message>
    <message>
        <source>Le sujet est copié. Ouvre %1 dans ton navigateur, puis colle-le avec %2.</source>
        <translation>Das Thema ist kopiert. Öffne %1 in deinem Browser und füge es mit %2 ein.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copie le sujet et ouvre une conversation&#xa0;: colle-le, rien ne part sans toi.</source>
        <translation>Kopiert das Thema und öffnet ein Gespräch: Füg es ein, ohne dich geht nichts raus.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::KeyedButton</name>
    <message>
        <source>Touche %1</source>
        <translation>Taste %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::ScoreChip</name>
    <message>
        <source>La note du pelko</source>
        <translation>pelkos Note</translation>
    </message>
    <message>
        <source>%1 sur 10</source>
        <translation>%1 von 10</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::SiteChip</name>
    <message>
        <source>Sur mon réseau (chez moi, au bureau)</source>
        <translation>In meinem Netz (zu Hause, im Büro)</translation>
    </message>
    <message>
        <source>· sur ton réseau</source>
        <translation>· in deinem Netz</translation>
    </message>
    <message>
        <source>Retirer %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>je regarde…</source>
        <translation>ich schaue…</translation>
    </message>
    <message>
        <source>· je lis ses nouveautés</source>
        <translation>· ich lese seine Neuigkeiten</translation>
    </message>
    <message>
        <source>· je cherche dedans</source>
        <translation>· ich suche darin</translation>
    </message>
    <message>
        <source>· injoignable, je réessaie à la prochaine fouille</source>
        <translation>· nicht erreichbar, ich versuche es bei der nächsten Suche wieder</translation>
    </message>
    <message>
        <source>· je regarde à la prochaine fouille</source>
        <translation>· ich schaue bei der nächsten Suche nach</translation>
    </message>
    <message>
        <source>Je n’ai pas pu joindre ce site pour trouver ses nouveautés&#xa0;: je réessaie à la prochaine fouille.</source>
        <translation>Ich konnte diese Seite nicht erreichen, um ihre Neuigkeiten zu finden: Ich versuche es bei der nächsten Suche wieder.</translation>
    </message>
    <message>
        <source>Ce site publie ses nouveautés&#xa0;: je les lis toutes à chaque fouille, sans passer par ton IA.</source>
        <translation>Diese Seite veröffentlicht ihre Neuigkeiten: Ich lese sie bei jeder Suche alle, ohne über deine KI zu gehen.</translation>
    </message>
    <message>
        <source>Ce site ne publie pas ses nouveautés&#xa0;: ton IA cherche dedans en premier.</source>
        <translation>Diese Seite veröffentlicht ihre Neuigkeiten nicht: Deine KI sucht zuerst darin.</translation>
    </message>
    <message>
        <source>Sur ton réseau&#xa0;: je le lis même s’il n’est pas sur internet.</source>
        <translation>In deinem Netz: ich lese sie, auch wenn sie nicht im Internet ist.</translation>
    </message>
    <message>
        <source>Il est chez toi ou au bureau&#xa0;? Dis-le-moi d’un clic droit&#xa0;: «&#xa0;Sur mon réseau&#xa0;».</source>
        <translation>Steht sie bei dir oder im Büro? Sag’s mir per Rechtsklick: „In meinem Netz“.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TopicHeader</name>
    <message>
        <source>Titre et description seulement</source>
        <translation>Nur Titel und Beschreibung</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TopicInspector</name>
    <message>
        <source>Pourquoi pour toi</source>
        <translation>Warum für dich</translation>
    </message>
    <message>
        <source>Premier pas</source>
        <translation>Erster Schritt</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TriageCard</name>
    <message>
        <source>Pourquoi pour toi</source>
        <translation>Warum für dich</translation>
    </message>
    <message>
        <source>Premier pas</source>
        <translation>Erster Schritt</translation>
    </message>
    <message>
        <source>En détail</source>
        <translation>Im Detail</translation>
    </message>
    <message>
        <source>Ce que ça change</source>
        <translation>Was sich ändert</translation>
    </message>
    <message>
        <source>Effort et risques</source>
        <translation>Aufwand und Risiken</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Quellen</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TriageHint</name>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Premier tri</source>
        <translation>Erste Sortierung</translation>
    </message>
    <message>
        <source>Noté&#xa0;: </source>
        <translation>Notiert: </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TrustLine</name>
    <message>
        <source>J’envoie à %1 seulement ça&#xa0;: le fichier de dépendances de chaque projet, le nom de tes apps, tes sujets, tes sites et tes notes. Rien d’autre de ton ordi.</source>
        <translation>Ich schicke %1 nur das: die Abhängigkeitsdatei jedes Projekts, die Namen deiner Apps, deine Themen, deine Seiten und deine Notizen. Sonst nichts von deinem Rechner.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TrustedSitesRow</name>
    <message>
        <source>Tes sites de référence</source>
        <translation>Deine Referenzseiten</translation>
    </message>
    <message>
        <source>Je les regarde en premier à chaque fouille, puis j’élargis au reste du web.</source>
        <translation>Ich schaue sie bei jeder Suche zuerst an und weite dann auf den Rest des Webs aus.</translation>
    </message>
    <message>
        <source>Un site que tu lis souvent…</source>
        <translation>Eine Seite, die du oft liest…</translation>
    </message>
    <message>
        <source>Un site que tu lis souvent</source>
        <translation>Eine Seite, die du oft liest</translation>
    </message>
    <message>
        <source>Ce site est déjà dans ta liste</source>
        <translation>Diese Seite ist schon in deiner Liste</translation>
    </message>
    <message>
        <source>%1 ajouté&#xa0;: %2</source>
        <translation>%1 hinzugefügt: %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::feedback::FeedbackForm</name>
    <message>
        <source>Retirer l’image</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Envoyer un retour</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Sujet du retour</source>
        <translation>Betreff des Feedbacks</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Capturer pelko</source>
        <translation>pelko aufnehmen</translation>
    </message>
    <message>
        <source>Ajouter des images…</source>
        <translation>Bilder hinzufügen…</translation>
    </message>
    <message>
        <source>Joindre la version de pelko, du système et l’IA utilisée</source>
        <translation>Die Versionen von pelko und dem System sowie die genutzte KI anhängen</translation>
    </message>
    <message>
        <source>Aucun sujet, aucun fichier.</source>
        <translation>Kein Betreff, keine Datei.</translation>
    </message>
    <message>
        <source>Envoyer avec</source>
        <translation>Senden mit</translation>
    </message>
    <message>
        <source>Messagerie</source>
        <translation>Mail-App</translation>
    </message>
    <message>
        <source>Préparer l’e-mail</source>
        <translation>E-Mail vorbereiten</translation>
    </message>
    <message>
        <source>Joindre des images</source>
        <translation>Bilder anhängen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic *.avif)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic *.avif)</translation>
    </message>
    <message>
        <source>Joindre</source>
        <translation>Anhängen</translation>
    </message>
    <message>
        <source>Préparer l’e-mail (%1)</source>
        <translation>E-Mail vorbereiten (%1)</translation>
    </message>
    <message>
        <source>Ce qui marche, ce qui coince, ce qui manque&#xa0;: tout aide. Le message s’ouvre prêt, tu l’envoies toi-même.</source>
        <translation>Was funktioniert, was hakt, was fehlt: Alles hilft. Die Nachricht öffnet sich fertig, du schickst sie selbst ab.</translation>
    </message>
    <message>
        <source>Ou glisse des images ici. «&#xa0;Capturer pelko&#xa0;» joint la fenêtre de pelko telle qu’elle était à l’ouverture de ce formulaire.</source>
        <translation>Oder zieh Bilder hierher. „pelko aufnehmen“ hängt das pelko-Fenster so an, wie es beim Öffnen dieses Formulars war.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::inbox::DecisionGhost</name>
    <message>
        <source>Gardé · Programme</source>
        <translation>Behalten · Programm</translation>
    </message>
    <message>
        <source>Plus tard · Réserve</source>
        <translation>Später · Reserve</translation>
    </message>
    <message>
        <source>Écarté</source>
        <translation>Beiseitegelegt</translation>
    </message>
</context>
<context>
    <name>pelko::ui::inbox::TriageBar</name>
    <message>
        <source>Touche %1</source>
        <translation>Taste %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::MainWindow</name>
    <message>
        <source>Période</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>Ein Thema hinzufügen</translation>
    </message>
    <message>
        <source>Ajouter un sujet (%1)</source>
        <translation>Ein Thema hinzufügen (%1)</translation>
    </message>
    <message>
        <source>Carte agrandie</source>
        <translation>Karte vergrößert</translation>
    </message>
    <message>
        <source>Carte réduite</source>
        <translation>Karte verkleinert</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::SearchField</name>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Effacer la recherche</source>
        <translation>Suche löschen</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::SearchResults</name>
    <message>
        <source>Résultats de la recherche</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Ni dans la pile, ni au programme, ni en réserve, ni dans la bibliothèque.</source>
        <translation>Weder im Stapel noch im Programm, in der Reserve oder in der Bibliothek.</translation>
    </message>
    <message>
        <source>Effacer la recherche</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Aucun sujet pour «&#xa0;%1&#xa0;».</source>
        <translation>Kein Thema für „%1“.</translation>
    </message>
    <message>
        <source>Ajouter «&#xa0;%1&#xa0;» à fouiller</source>
        <translation>„%1“ zur Suche hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets trouvés</source>
        <translation>
            <numerusform>%n Thema gefunden</numerusform>
            <numerusform>%n Themen gefunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::ShortcutsSheet</name>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Raccourcis clavier</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::Sidebar</name>
    <message>
        <source>Rubriques</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Réglages (%1)</source>
        <translation>Einstellungen (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n Thema zu sortieren</numerusform>
            <numerusform>%n Themen zu sortieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets au programme</source>
        <translation>
            <numerusform>%n Thema im Programm</numerusform>
            <numerusform>%n Themen im Programm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets en réserve</source>
        <translation>
            <numerusform>%n Thema in Reserve</numerusform>
            <numerusform>%n Themen in Reserve</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets faits</source>
        <translation>
            <numerusform>%n Thema erledigt</numerusform>
            <numerusform>%n Themen erledigt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::WeekRing</name>
    <message>
        <source>%1 % de la semaine</source>
        <translation>%1 % der Woche</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::WeekTile</name>
    <message>
        <source>Ta semaine</source>
        <translation>Deine Woche</translation>
    </message>
    <message>
        <source>Fouille en cours</source>
        <translation>Suche läuft</translation>
    </message>
    <message>
        <source>Prochaine fouille</source>
        <translation>Nächste Suche</translation>
    </message>
    <message>
        <source>Ta semaine&#xa0;: %1, %2</source>
        <translation>Deine Woche: %1, %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::ActionCapsule</name>
    <message>
        <source>Touche %1</source>
        <translation>Taste %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::BudgetGauge</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 lues</source>
        <translation>%1 gelesen</translation>
    </message>
    <message>
        <source>%1 prévues</source>
        <translation>%1 geplant</translation>
    </message>
    <message>
        <source>%1 libres</source>
        <translation>%1 frei</translation>
    </message>
    <message>
        <source>sur %1</source>
        <translation>von %1</translation>
    </message>
    <message numerus="yes">
        <source> · %n passent à la semaine prochaine</source>
        <translation>
            <numerusform> · %n rutscht in die nächste Woche</numerusform>
            <numerusform> · %n rutschen in die nächste Woche</numerusform>
        </translation>
    </message>
    <message>
        <source>Budget de la semaine</source>
        <translation>Wochenbudget</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::ProgramTimeline</name>
    <message>
        <source>Fin du programme · %1 de marge</source>
        <translation>Ende des Programms · %1 Puffer</translation>
    </message>
    <message>
        <source>SEMAINE PROCHAINE</source>
        <translation>NÄCHSTE WOCHE</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::UrgentTag</name>
    <message>
        <source>URGENT</source>
        <translation>DRINGEND</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::AppearancePane</name>
    <message>
        <source>Apparence</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Akzent</translation>
    </message>
    <message>
        <source>La couleur des priorités et de l’action principale. Les galeries se recomposent pour ne jamais s’y confondre.</source>
        <translation>Die Farbe der Prioritäten und der Hauptaktion. Die Galerien ordnen sich so, dass sie nie damit verschwimmen.</translation>
    </message>
    <message>
        <source>Langue du système</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Celle de l’interface et des résumés que j’écris. Les sujets gardent la langue de leur source.</source>
        <translation>Die der Oberfläche und der Zusammenfassungen, die ich schreibe. Themen behalten die Sprache ihrer Quelle.</translation>
    </message>
    <message>
        <source>pelko doit redémarrer pour changer de langue.</source>
        <translation>pelko muss neu starten, um die Sprache zu wechseln.</translation>
    </message>
    <message>
        <source>Redémarrer</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>pelko n’a pas pu redémarrer. Quitte-le et rouvre-le pour changer de langue.</source>
        <translation>pelko konnte nicht neu starten. Beende es und öffne es wieder, um die Sprache zu wechseln.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::CapturePane</name>
    <message>
        <source>Rétablir</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Ouvre la capture depuis n’importe quelle app. Change-le s’il entre en conflit avec une autre app.</source>
        <translation>Öffnet das Erfassen aus jeder App. Ändere es, wenn es mit einer anderen App kollidiert.</translation>
    </message>
    <message>
        <source>Raccourci de capture</source>
        <translation>Tastenkürzel zum Erfassen</translation>
    </message>
    <message>
        <source>Lien copié</source>
        <translation>Kopierter Link</translation>
    </message>
    <message>
        <source>Quand tu viens de copier un lien, la capture te le propose en tête. Pour la page ouverte dans ton navigateur, copie son adresse (Ctrl+L puis Ctrl+C) avant d’ouvrir la capture.</source>
        <translation>Wenn du gerade einen Link kopiert hast, schlägt das Erfassen ihn oben vor. Für die offene Seite in deinem Browser kopiere ihre Adresse (Strg+L, dann Strg+C), bevor du das Erfassen öffnest.</translation>
    </message>
    <message>
        <source>Indisponible sous Wayland&#xa0;: aucune app ne peut y écouter un raccourci sur tout le bureau. Ouvre la capture depuis l’icône de pelko.</source>
        <translation>Unter Wayland nicht verfügbar: Dort kann keine App auf ein Tastenkürzel für den ganzen Desktop hören. Öffne das Erfassen über das pelko-Symbol.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::LaunchPane</name>
    <message>
        <source>IA</source>
        <translation>KI</translation>
    </message>
    <message>
        <source>Celle qui fouille et juge pour toi, avec ton abonnement. Ce que je lui envoie ne change pas.</source>
        <translation>Die, die für dich sucht und bewertet, mit deinem Abo. Was ich ihr schicke, ändert sich nicht.</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Ouvrir pelko au démarrage de ton ordi</source>
        <translation>pelko beim Start deines Rechners öffnen</translation>
    </message>
    <message>
        <source>Il fouille à l’heure prévue sans que tu aies à l’ouvrir.</source>
        <translation>Er sucht zur geplanten Zeit, ohne dass du ihn öffnen musst.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Envoyer un retour…</source>
        <translation>Feedback senden…</translation>
    </message>
    <message>
        <source>Un problème, une idée</source>
        <translation>Ein Problem, eine Idee</translation>
    </message>
    <message>
        <source>Ton logiciel de messagerie s’ouvre avec le message prêt.</source>
        <translation>Deine Mail-App öffnet sich mit der fertigen Nachricht.</translation>
    </message>
    <message>
        <source>«&#xa0;Lancer dans %1&#xa0;» ouvre ce terminal dans le dossier du projet.</source>
        <translation>„In %1 starten“ öffnet dieses Terminal im Projektordner.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::NotificationsPane</name>
    <message>
        <source>Lundi</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Mardi</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Mercredi</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Jeudi</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Vendredi</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Samedi</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Dimanche</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Autoriser</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Notifications de pelko</source>
        <translation>pelko-Benachrichtigungen</translation>
    </message>
    <message>
        <source>À la fin d’une fouille</source>
        <translation>Am Ende einer Suche</translation>
    </message>
    <message>
        <source>Rappel du programme</source>
        <translation>Erinnerung ans Programm</translation>
    </message>
    <message>
        <source>S’il reste des sujets au programme de la semaine.</source>
        <translation>Wenn noch Themen im Programm der Woche sind.</translation>
    </message>
    <message>
        <source>Jour du rappel</source>
        <translation>Tag der Erinnerung</translation>
    </message>
    <message>
        <source>Heure du rappel</source>
        <translation>Uhrzeit der Erinnerung</translation>
    </message>
    <message>
        <source>Quand</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Ton ordi laisse pelko te prévenir.</source>
        <translation>Dein Rechner lässt pelko dich benachrichtigen.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Une seule notification par fouille. Si un sujet urgent sort (faille ou casse qui touche un projet), elle commence par lui. «&#xa0;Seulement si urgent&#xa0;» ne te dérange que dans ce cas.</source>
        <translation>Eine einzige Benachrichtigung pro Suche. Taucht ein dringendes Thema auf (eine Lücke oder ein Breaking Change, der ein Projekt betrifft), beginnt sie damit. „Nur wenn dringend“ stört dich nur in diesem Fall.</translation>
    </message>
    <message>
        <source>Ton ordi attend ta réponse&#xa0;: sans elle, aucune notification ne s’affiche.</source>
        <translation>Dein Rechner wartet auf deine Antwort: Ohne sie erscheint keine Benachrichtigung.</translation>
    </message>
    <message>
        <source>Refusées sur ton ordi&#xa0;: aucun service de notifications ne répond sur ton bureau.</source>
        <translation>Auf deinem Rechner abgelehnt: Auf deinem Desktop antwortet kein Benachrichtigungsdienst.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::SettingsPanel</name>
    <message>
        <source>Réglages</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Fermer (%1)</source>
        <translation>Schließen (%1)</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::ShortcutRecorder</name>
    <message>
        <source>Tape ton raccourci…</source>
        <translation>Drück dein Tastenkürzel…</translation>
    </message>
    <message>
        <source>%1 est déjà pris par une autre app&#xa0;: ton raccourci reste %2.</source>
        <translation>%1 ist schon von einer anderen App belegt: Dein Tastenkürzel bleibt %2.</translation>
    </message>
    <message>
        <source>%1 n’existe pas sur ton clavier&#xa0;: ton raccourci reste %2.</source>
        <translation>%1 gibt es auf deiner Tastatur nicht: Dein Tastenkürzel bleibt %2.</translation>
    </message>
    <message>
        <source>Raccourci de capture&#xa0;: %1</source>
        <translation>Tastenkürzel zum Erfassen: %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::WatchPane</name>
    <message>
        <source>Ton temps</source>
        <translation>Deine Zeit</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 Std.</translation>
    </message>
    <message>
        <source>Temps de veille par semaine</source>
        <translation>Beobachtungszeit pro Woche</translation>
    </message>
    <message>
        <source>10 h</source>
        <translation>10 Std.</translation>
    </message>
    <message>
        <source>Passages du pelko</source>
        <translation>pelkos Durchläufe</translation>
    </message>
    <message>
        <source>Jours</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Ce qu’il cherche</source>
        <translation>Was er sucht</translation>
    </message>
    <message>
        <source>Ouvrir Ton territoire</source>
        <translation>Dein Revier öffnen</translation>
    </message>
    <message>
        <source>Projets, sujets, rayon de fouille</source>
        <translation>Projekte, Themen, Suchradius</translation>
    </message>
    <message numerus="yes">
        <source>%n projets</source>
        <translation>
            <numerusform>%n Projekt</numerusform>
            <numerusform>%n Projekte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets suivis</source>
        <translation>
            <numerusform>%n verfolgtes Thema</numerusform>
            <numerusform>%n verfolgte Themen</numerusform>
        </translation>
    </message>
    <message>
        <source>Fixe la taille du programme&#xa0;: ce qui dépasse passe à la semaine suivante.</source>
        <translation>Legt die Größe des Programms fest: Was darüber hinausgeht, rutscht in die nächste Woche.</translation>
    </message>
    <message>
        <source>Ton ordi doit être allumé&#xa0;; sinon je te propose la fouille au réveil.</source>
        <translation>Dein Rechner muss an sein; sonst schlage ich dir die Suche beim Aufwachen vor.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::AccessCard</name>
    <message>
        <source>Ce qu’il a le droit de lire</source>
        <translation>Was er lesen darf</translation>
    </message>
    <message>
        <source>Tout, sauf…</source>
        <translation>Alles, außer…</translation>
    </message>
    <message>
        <source>Seulement…</source>
        <translation>Nur…</translation>
    </message>
    <message>
        <source>Rien de fermé pour l’instant.</source>
        <translation>Noch nichts gesperrt.</translation>
    </message>
    <message>
        <source>+ Fermer un dossier ou un site</source>
        <translation>+ Einen Ordner oder eine Seite sperren</translation>
    </message>
    <message>
        <source>+ Ajouter un projet</source>
        <translation>+ Ein Projekt hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>et %n autres ›</source>
        <translation>
            <numerusform>und %n weiteres ›</numerusform>
            <numerusform>und %n weitere ›</numerusform>
        </translation>
    </message>
    <message>
        <source>Il lit tout ce que tu lui ouvres, sauf&#xa0;:</source>
        <translation>Er liest alles, was du ihm öffnest, außer:</translation>
    </message>
    <message>
        <source>Tes projets. Il ne lit que les fichiers de dépendances de leurs dossiers&#xa0;; un projet sans dossier est fouillé d’après sa description.</source>
        <translation>Deine Projekte. Er liest nur die Abhängigkeitsdateien ihrer Ordner; ein Projekt ohne Ordner wird anhand seiner Beschreibung gesucht.</translation>
    </message>
    <message>
        <source>Aucun dossier&#xa0;: la fouille reste générale.</source>
        <translation>Kein Ordner: Die Suche bleibt allgemein.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::AccessRow</name>
    <message>
        <source>site</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ClosedPopover</name>
    <message>
        <source>Fermé au pelko</source>
        <translation>Für pelko gesperrt</translation>
    </message>
    <message>
        <source>Un site ou un mot-clé d’adresse…</source>
        <translation>Eine Seite oder ein Adress-Stichwort…</translation>
    </message>
    <message>
        <source>Fermer un site ou un dossier</source>
        <translation>Eine Seite oder einen Ordner sperren</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>Ordner auswählen…</translation>
    </message>
    <message>
        <source>Un dossier fermé n’est jamais lu, ni par la fouille ni par les pré-études. Ses sous-dossiers aussi. Un site fermé n’est jamais cité comme source.</source>
        <translation>Ein gesperrter Ordner wird nie gelesen, weder von der Suche noch von den Vorstudien. Seine Unterordner auch nicht. Eine gesperrte Seite wird nie als Quelle genannt.</translation>
    </message>
    <message>
        <source>aucune exception</source>
        <translation>keine Ausnahme</translation>
    </message>
    <message numerus="yes">
        <source>%n exceptions</source>
        <translation>
            <numerusform>%n Ausnahme</numerusform>
            <numerusform>%n Ausnahmen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainEditor</name>
    <message>
        <source>Retirer</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>+ Nouveau domaine</source>
        <translation>+ Neues Gebiet</translation>
    </message>
    <message>
        <source>Nouveau domaine</source>
        <translation>Neues Gebiet</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainsCard</name>
    <message>
        <source>Tes domaines</source>
        <translation>Deine Gebiete</translation>
    </message>
    <message>
        <source>Glisse un sommet pour régler son poids · clique un domaine pour le remplacer</source>
        <translation>Zieh eine Ecke, um ihr Gewicht einzustellen · klick ein Gebiet an, um es zu ersetzen</translation>
    </message>
    <message>
        <source>Pourquoi 6 au maximum&#xa0;? Au-delà, chaque domaine pèse trop peu et la fouille se dilue. Les autres restent ici, à un clic.</source>
        <translation>Warum höchstens 6? Darüber hinaus wiegt jedes Gebiet zu wenig und die Suche verwässert. Die anderen bleiben hier, einen Klick entfernt.</translation>
    </message>
    <message>
        <source>Pourquoi 6 au maximum&#xa0;?</source>
        <translation>Warum höchstens 6?</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainsModel</name>
    <message>
        <source>Agents IA</source>
        <translation>KI-Agenten</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Swift et SwiftUI</source>
        <translation>Swift und SwiftUI</translation>
    </message>
    <message>
        <source>Design produit</source>
        <translation>Produktdesign</translation>
    </message>
    <message>
        <source>Design systems</source>
        <translation>Designsysteme</translation>
    </message>
    <message>
        <source>Web front</source>
        <translation>Web-Frontend</translation>
    </message>
    <message>
        <source>Web perf</source>
        <translation>Web-Performance</translation>
    </message>
    <message>
        <source>Sécurité mobile</source>
        <translation>Mobile Sicherheit</translation>
    </message>
    <message>
        <source>Data viz</source>
        <translation>Datenvisualisierung</translation>
    </message>
    <message>
        <source>DevOps et CI</source>
        <translation>DevOps und CI</translation>
    </message>
    <message>
        <source>3D et Blender</source>
        <translation>3D und Blender</translation>
    </message>
    <message>
        <source>Expo et React Native</source>
        <translation>Expo und React Native</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Rust</source>
        <translation>Rust</translation>
    </message>
    <message>
        <source>%1 sur %2 · le poids de chacun dans la fouille</source>
        <translation>%1 von %2 · das Gewicht jedes Gebiets in der Suche</translation>
    </message>
    <message>
        <source>Ajouter un domaine</source>
        <translation>Ein Gebiet hinzufügen</translation>
    </message>
    <message>
        <source>Remplacer «&#xa0;%1&#xa0;» par</source>
        <translation>„%1“ ersetzen durch</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::InterestRadar</name>
    <message>
        <source>+ Ajouter</source>
        <translation>+ Hinzufügen</translation>
    </message>
    <message>
        <source>Tes domaines</source>
        <translation>Deine Gebiete</translation>
    </message>
    <message>
        <source>%1, poids %2</source>
        <translation>%1, Gewicht %2</translation>
    </message>
    <message>
        <source>Ajouter un domaine, place %1 sur %2</source>
        <translation>Ein Gebiet hinzufügen, Platz %1 von %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ProjectEditor</name>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kovalo, ma chaîne YouTube, mon PEA…</source>
        <translation>Kovalo, mein YouTube-Kanal, mein Depot…</translation>
    </message>
    <message>
        <source>Ce que c’est, en une phrase</source>
        <translation>Was es ist, in einem Satz</translation>
    </message>
    <message>
        <source>Une appli de budget pour les familles, en Kotlin et Compose.</source>
        <translation>Eine Budget-App für Familien, in Kotlin und Compose.</translation>
    </message>
    <message>
        <source>Il s’en sert pour juger ce qui compte pour ce projet, et pour fouiller s’il n’a pas de dossier.</source>
        <translation>Er nutzt es, um zu bewerten, was für dieses Projekt zählt, und um zu suchen, wenn es keinen Ordner hat.</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Facultatif. Il n’y lira que le fichier de dépendances.</source>
        <translation>Optional. Er liest dort nur die Abhängigkeitsdatei.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>NOUVEAU PROJET</source>
        <translation>NEUES PROJEKT</translation>
    </message>
    <message>
        <source>PROJET</source>
        <translation>PROJEKT</translation>
    </message>
    <message>
        <source>Ce que tu suis</source>
        <translation>Was du verfolgst</translation>
    </message>
    <message>
        <source>Le dossier du projet. Je lis seulement son fichier de dépendances.</source>
        <translation>Der Projektordner. Ich lese nur seine Abhängigkeitsdatei.</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Du code, une chaîne, un tableur, un lancement&#xa0;: le pelko fouille pour lui et juge ce qui le fait avancer.</source>
        <translation>Code, ein Kanal, eine Tabelle, ein Launch: pelko sucht dafür und bewertet, was es voranbringt.</translation>
    </message>
    <message>
        <source>Ce nom est déjà celui d’un de tes projets&#xa0;: ouvre-le dans la liste pour le modifier.</source>
        <translation>Diesen Namen trägt schon eines deiner Projekte: Öffne es in der Liste, um es zu ändern.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ProjectList</name>
    <message>
        <source>Tes projets</source>
        <translation>Deine Projekte</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::RadiusCard</name>
    <message>
        <source>Jusqu’où il fouille</source>
        <translation>Wie weit er sucht</translation>
    </message>
    <message>
        <source>sur ta stack</source>
        <translation>zu deinem Stack</translation>
    </message>
    <message>
        <source>sur des outils voisins</source>
        <translation>zu benachbarten Tools</translation>
    </message>
    <message>
        <source>des découvertes</source>
        <translation>Entdeckungen</translation>
    </message>
    <message>
        <source>Sur 10 sujets d’une fouille&#xa0;:</source>
        <translation>Von 10 Themen einer Suche:</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::RadiusTarget</name>
    <message>
        <source>Rayon de fouille</source>
        <translation>Suchradius</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesCard</name>
    <message>
        <source>Ses réflexes</source>
        <translation>Seine Reflexe</translation>
    </message>
    <message>
        <source>appris tout seul · coupe ceux qui se trompent</source>
        <translation>von selbst gelernt · schalte die falschen ab</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesModel</name>
    <message>
        <source>Voir ›</source>
        <translation>Ansehen ›</translation>
    </message>
    <message>
        <source>Les mises à jour de ta stack passent avant les nouveautés.</source>
        <translation>Updates deines Stacks kommen vor Neuheiten.</translation>
    </message>
    <message>
        <source>si tu gardes souvent les sujets de tes dépendances</source>
        <translation>wenn du die Themen deiner Abhängigkeiten oft behältst</translation>
    </message>
    <message>
        <source>Les blogs d’éditeurs plutôt que les agrégateurs.</source>
        <translation>Blogs der Hersteller statt Aggregatoren.</translation>
    </message>
    <message>
        <source>si tu ouvres surtout les sources officielles</source>
        <translation>wenn du vor allem offizielle Quellen öffnest</translation>
    </message>
    <message>
        <source>Les outils de pur confort sont écartés.</source>
        <translation>Reine Komfort-Tools werden beiseitegelegt.</translation>
    </message>
    <message>
        <source>Les tutoriels pour débutants.</source>
        <translation>Tutorials für Einsteiger.</translation>
    </message>
    <message>
        <source>si tu les écartes comme déjà connus</source>
        <translation>wenn du sie als schon bekannt beiseitelegst</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ Reserve</translation>
    </message>
    <message>
        <source>Les sujets longs attendent un créneau libre.</source>
        <translation>Lange Themen warten auf eine freie Lücke.</translation>
    </message>
    <message>
        <source>si tu reportes souvent ce qui prend plus d’une heure</source>
        <translation>wenn du oft verschiebst, was länger als eine Stunde dauert</translation>
    </message>
    <message>
        <source>par exemple</source>
        <translation>zum Beispiel</translation>
    </message>
    <message numerus="yes">
        <source>Voir les %n ›</source>
        <translation>
            <numerusform>Den Reflex ansehen ›</numerusform>
            <numerusform>Die %n ansehen ›</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n appris tout seul de tes choix</source>
        <translation>
            <numerusform>%n von selbst aus deinen Entscheidungen gelernt</numerusform>
            <numerusform>%n von selbst aus deinen Entscheidungen gelernt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n actifs</source>
        <translation>
            <numerusform>%n aktiv</numerusform>
            <numerusform>%n aktiv</numerusform>
        </translation>
    </message>
    <message>
        <source>Rien de net pour l’instant&#xa0;: tes choix ne dessinent pas encore de règle.</source>
        <translation>Noch nichts Klares: Deine Entscheidungen ergeben noch keine Regel.</translation>
    </message>
    <message numerus="yes">
        <source>J’apprends de tes tris&#xa0;: %n décisions sur %1. Ils ressembleront à ça&#xa0;:</source>
        <translation>
            <numerusform>Ich lerne aus deinem Sortieren: %n von %1 Entscheidungen. Sie werden so aussehen:</numerusform>
            <numerusform>Ich lerne aus deinem Sortieren: %n von %1 Entscheidungen. Sie werden so aussehen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>J’apprends de tes tris&#xa0;: %n décisions sur %1.</source>
        <translation>
            <numerusform>Ich lerne aus deinem Sortieren: %n von %1 Entscheidungen.</numerusform>
            <numerusform>Ich lerne aus deinem Sortieren: %n von %1 Entscheidungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rien d’appris pour l’instant&#xa0;: il me faut %n décisions de tri, tu en es à %1. Je repère ensuite ce que tu gardes, écartes ou reportes, et j’ajuste mes notes. Chaque réflexe arrivera avec ses chiffres, et tu pourras couper ceux qui se trompent. Par exemple&#xa0;:</source>
        <translation>
            <numerusform>Noch nichts gelernt: Ich brauche %n Sortierentscheidungen, du bist bei %1. Dann erkenne ich, was du behältst, beiseitelegst oder verschiebst, und passe meine Noten an. Jeder Reflex kommt mit seinen Zahlen, und du kannst die falschen abschalten. Zum Beispiel:</numerusform>
            <numerusform>Noch nichts gelernt: Ich brauche %n Sortierentscheidungen, du bist bei %1. Dann erkenne ich, was du behältst, beiseitelegst oder verschiebst, und passe meine Noten an. Jeder Reflex kommt mit seinen Zahlen, und du kannst die falschen abschalten. Zum Beispiel:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Je repars de zéro&#xa0;: les %n réflexes appris disparaissent et je réapprends à partir de tes prochains tris. On ne peut pas revenir en arrière.</source>
        <translation>
            <numerusform>Ich fange bei null an: Der gelernte Reflex verschwindet und ich lerne aus deinen nächsten Sortierungen neu. Das lässt sich nicht rückgängig machen.</numerusform>
            <numerusform>Ich fange bei null an: Die %n gelernten Reflexe verschwinden und ich lerne aus deinen nächsten Sortierungen neu. Das lässt sich nicht rückgängig machen.</numerusform>
        </translation>
    </message>
    <message>
        <source>si tu les marques souvent «&#xa0;Pas pour moi&#xa0;»</source>
        <translation>wenn du sie oft als „Nicht für mich“ markierst</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesSheet</name>
    <message>
        <source>Ses réflexes</source>
        <translation>Seine Reflexe</translation>
    </message>
    <message>
        <source>Filtrer les réflexes</source>
        <translation>Reflexe filtern</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Actifs</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Coupés</source>
        <translation>Abgeschaltet</translation>
    </message>
    <message>
        <source>Tout oublier…</source>
        <translation>Alles vergessen…</translation>
    </message>
    <message>
        <source>Un réflexe coupé n’est plus appliqué, mais reste appris.</source>
        <translation>Ein abgeschalteter Reflex wird nicht mehr angewendet, bleibt aber gelernt.</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Tout oublier</source>
        <translation>Alles vergessen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Tout oublier&#xa0;?</source>
        <translation>Alles vergessen?</translation>
    </message>
    <message>
        <source>Réflexes montrés</source>
        <translation>Angezeigte Reflexe</translation>
    </message>
</context>
<context>
    <name>pelko::ui::updates::UpdateCard</name>
    <message>
        <source>Installation…</source>
        <translation>Installation…</translation>
    </message>
    <message>
        <source>Une nouvelle version est prête.</source>
        <translation>Eine neue Version ist bereit.</translation>
    </message>
    <message>
        <source>Tu peux continuer, je m’en occupe.</source>
        <translation>Du kannst weitermachen, ich kümmere mich darum.</translation>
    </message>
    <message>
        <source>Prête, pelko se relance en 3 secondes.</source>
        <translation>Bereit, pelko startet in 3 Sekunden neu.</translation>
    </message>
    <message>
        <source>Téléchargement…</source>
        <translation>Download…</translation>
    </message>
    <message>
        <source>Téléchargement… %1 %</source>
        <translation>Download… %1 %</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Nouveautés</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Elle s’installera quand tu quitteras pelko.</source>
        <translation>Sie wird installiert, wenn du pelko beendest.</translation>
    </message>
    <message>
        <source>Relancer</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Ouvre la page de téléchargement dans ton navigateur.</source>
        <translation>Öffnet die Download-Seite in deinem Browser.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::updates::UpdateNotesSheet</name>
    <message>
        <source>Quoi de neuf</source>
        <translation>Was ist neu</translation>
    </message>
    <message>
        <source>Installer les prochaines toute seule</source>
        <translation>Die nächsten selbst installieren</translation>
    </message>
    <message>
        <source>Passer cette version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Installer et relancer</source>
        <translation>Installieren und neu starten</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Ouvre la page de téléchargement dans ton navigateur.</source>
        <translation>Öffnet die Download-Seite in deinem Browser.</translation>
    </message>
    <message>
        <source>tu as la %1</source>
        <translation>du hast die %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::updates::UpdatePrompts</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ListText</name>
    <message>
        <source>, </source>
        <extracomment>What stands between two items of a list read out or shown in a line.</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::SectionStack</name>
    <message>
        <source>Ouvert dans %1</source>
        <translation>Geöffnet in %1</translation>
    </message>
</context>
</TS>
