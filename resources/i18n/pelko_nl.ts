<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="fr">
<context>
    <name>AccentTheme</name>
    <message>
        <source>Braise</source>
        <translation>Gloed</translation>
    </message>
    <message>
        <source>Framboise</source>
        <translation>Framboos</translation>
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
        <translation>%1 verwijderen</translation>
    </message>
</context>
<context>
    <name>AgentSetup</name>
    <message>
        <source>npm est introuvable sur ton ordi&#xa0;: rien n’a été téléchargé. Installe %1 toi-même dans un terminal&#xa0;: sudo apt install npm puis npm install --global --prefix ~/.local %2</source>
        <translation>npm staat niet op je computer: er is niets gedownload. Installeer %1 zelf in een terminal: sudo apt install npm en daarna npm install --global --prefix ~/.local %2</translation>
    </message>
</context>
<context>
    <name>AgentSetupTile</name>
    <message>
        <source>Je fouillerai avec ton abonnement Claude.</source>
        <translation>Ik zoek met je Claude-abonnement.</translation>
    </message>
    <message>
        <source>Je fouillerai avec ton compte ChatGPT.</source>
        <translation>Ik zoek met je ChatGPT-account.</translation>
    </message>
    <message>
        <source>Tu autorises pelko à utiliser ton abonnement Claude, Pro ou plus</source>
        <translation>Je staat pelko toe je Claude-abonnement te gebruiken, Pro of hoger</translation>
    </message>
    <message>
        <source>Tu autorises pelko à utiliser ton compte ChatGPT, même gratuit</source>
        <translation>Je staat pelko toe je ChatGPT-account te gebruiken, ook een gratis account</translation>
    </message>
    <message>
        <source>Avec un abonnement Claude, Pro ou plus</source>
        <translation>Met een Claude-abonnement, Pro of hoger</translation>
    </message>
    <message>
        <source>Avec un compte ChatGPT, même gratuit</source>
        <translation>Met een ChatGPT-account, ook gratis</translation>
    </message>
    <message>
        <source>Installation…</source>
        <translation>Installeren…</translation>
    </message>
    <message>
        <source>Installation… </source>
        <translation>Installeren… </translation>
    </message>
    <message>
        <source>Environ une minute, rien à faire de ton côté.</source>
        <translation>Ongeveer een minuut, je hoeft niets te doen.</translation>
    </message>
    <message>
        <source>Valide la connexion dans la page qui vient de s’ouvrir.</source>
        <translation>Bevestig het inloggen op de pagina die net openging.</translation>
    </message>
    <message>
        <source>L’installation n’a pas abouti&#xa0;: vérifie ta connexion à Internet.</source>
        <translation>De installatie is niet gelukt: controleer je internetverbinding.</translation>
    </message>
    <message>
        <source>Connexion pas aboutie&#xa0;: la page a été fermée, ou le délai est passé.</source>
        <translation>Inloggen is niet gelukt: de pagina is gesloten of de tijd is verstreken.</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>À trier</source>
        <translation>Te sorteren</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Réserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Bibliothèque</source>
        <translation>Bibliotheek</translation>
    </message>
    <message>
        <source>Ton territoire</source>
        <translation>Jouw terrein</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Balans</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Impossible de créer le dossier %1.</source>
        <translation>Kan de map %1 niet aanmaken.</translation>
    </message>
    <message>
        <source>Ta veille technologique, chaque semaine</source>
        <translation>Jouw techradar, elke week</translation>
    </message>
    <message>
        <source>Impossible de retirer %1&#xa0;: %2</source>
        <translation>Kan %1 niet verwijderen: %2</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1&#xa0;: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Trop près</source>
        <translation>Te dichtbij</translation>
    </message>
    <message>
        <source>Justes</source>
        <translation>Precies goed</translation>
    </message>
    <message>
        <source>Trop loin</source>
        <translation>Te ver</translation>
    </message>
    <message>
        <source>Je fouille plus loin que ta stack.</source>
        <translation>Ik zoek verder weg van je stack.</translation>
    </message>
    <message>
        <source>Je garde ce rayon.</source>
        <translation>Ik houd deze straal aan.</translation>
    </message>
    <message>
        <source>Je me rapproche de tes projets.</source>
        <translation>Ik kom dichter bij je projecten.</translation>
    </message>
    <message>
        <source>tu écartes les sujets de plus d’une heure</source>
        <translation>je legt onderwerpen van meer dan een uur opzij</translation>
    </message>
    <message>
        <source>les sujets longs attendent un créneau</source>
        <translation>lange onderwerpen wachten op een gaatje</translation>
    </message>
    <message>
        <source>%1 passe devant</source>
        <translation>%1 gaat naar voren</translation>
    </message>
    <message>
        <source>%1 passe derrière</source>
        <translation>%1 gaat naar achteren</translation>
    </message>
    <message>
        <source>tu les as tous écartés</source>
        <translation>je hebt ze allemaal opzijgelegd</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ reserve</translation>
    </message>
    <message>
        <source>Les sujets longs attendent</source>
        <translation>Lange onderwerpen wachten</translation>
    </message>
    <message numerus="yes">
        <source>tu as gardé ses %n sujets</source>
        <translation>
            <numerusform>je hebt het onderwerp ervan bewaard</numerusform>
            <numerusform>je hebt de %n onderwerpen ervan bewaard</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tu as écarté ou reporté ses %n sujets</source>
        <translation>
            <numerusform>je hebt het onderwerp ervan opzijgelegd of uitgesteld</numerusform>
            <numerusform>je hebt de %n onderwerpen ervan opzijgelegd of uitgesteld</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets d’une heure ou plus mis de côté</source>
        <translation>
            <numerusform>%n onderwerp van een uur of meer opzijgelegd</numerusform>
            <numerusform>%n onderwerpen van een uur of meer opzijgelegd</numerusform>
        </translation>
    </message>
    <message>
        <source>moins de «&#xa0;%1&#xa0;»</source>
        <translation>minder ‘%1’</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» peut attendre</source>
        <translation>‘%1’ kan wachten</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» t’intéresse</source>
        <translation>‘%1’ interesseert je</translation>
    </message>
    <message>
        <source>Moins de «&#xa0;%1&#xa0;»</source>
        <translation>Minder ‘%1’</translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message numerus="yes">
        <source>%n gardés,</source>
        <translation>
            <numerusform>%n bewaard,</numerusform>
            <numerusform>%n bewaard,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pour plus tard,</source>
        <translation>
            <numerusform>%n voor later,</numerusform>
            <numerusform>%n voor later,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n écartés.</source>
        <translation>
            <numerusform>%n opzijgelegd.</numerusform>
            <numerusform>%n opzijgelegd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Voici ce que j’en retiens pour la prochaine fouille.</source>
        <translation>Dit neem ik mee naar de volgende zoektocht.</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets triés&#xa0;:</source>
        <translation>
            <numerusform>%n onderwerp gesorteerd:</numerusform>
            <numerusform>%n onderwerpen gesorteerd:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClaudeLauncher</name>
    <message>
        <source>Aide-moi à faire ce premier pas dans ce projet. Commence par vérifier ce qui me concerne vraiment dans le code, puis propose un plan court avant de modifier quoi que ce soit.</source>
        <translation>Help me deze eerste stap in dit project te zetten. Kijk eerst wat mij in de code echt raakt en stel dan een kort plan voor voordat je iets verandert.</translation>
    </message>
    <message>
        <source>Sources&#xa0;: </source>
        <translation>Bronnen: </translation>
    </message>
    <message>
        <source>Sujet de veille repéré par pelko&#xa0;: %1.</source>
        <translation>Onderwerp gevonden door pelko: %1.</translation>
    </message>
    <message>
        <source>Pourquoi ça me concerne&#xa0;: %1</source>
        <translation>Waarom het mij raakt: %1</translation>
    </message>
    <message>
        <source>Premier pas proposé&#xa0;: %1</source>
        <translation>Voorgestelde eerste stap: %1</translation>
    </message>
    <message>
        <source>Mon projet&#xa0;: %1</source>
        <translation>Mijn project: %1</translation>
    </message>
    <message>
        <source>Aide-moi à approfondir ce sujet et à faire ce premier pas&#xa0;: dis-moi ce qui compte vraiment pour moi, puis propose un plan court et concret.</source>
        <translation>Help me me in dit onderwerp te verdiepen en deze eerste stap te zetten: vertel me wat voor mij echt telt en stel dan een kort, concreet plan voor.</translation>
    </message>
</context>
<context>
    <name>ContentBanner</name>
    <message>
        <source>Un autre programme écrit encore ton fichier de sujets.</source>
        <translation>Een ander programma schrijft nog in je onderwerpenbestand.</translation>
    </message>
    <message>
        <source>Je le lirai dès qu’il aura fini. D’ici là, ta liste attend et je n’y écris rien.</source>
        <translation>Ik lees het zodra het klaar is. Tot dan wacht je lijst en schrijf ik er niets in.</translation>
    </message>
    <message>
        <source>Ton fichier de sujets contient des champs que je ne sais pas garder.</source>
        <translation>Je onderwerpenbestand bevat velden die ik niet kan bewaren.</translation>
    </message>
    <message>
        <source>Une autre version de Pelko les a sans doute écrits. J’ai gardé le fichier entier à part, sans y toucher&#xa0;: %1. Tes prochains changements seront enregistrés sans eux.</source>
        <translation>Waarschijnlijk heeft een andere versie van Pelko ze geschreven. Ik heb het hele bestand onaangeroerd apart gezet: %1. Je volgende wijzigingen worden zonder ze opgeslagen.</translation>
    </message>
    <message>
        <source>Je n’avais rien à y écrire&#xa0;: j’ai gardé sa version à part, sans y toucher&#xa0;: %1. Ta liste reste telle que tu la vois. Rien n’est perdu.</source>
        <translation>Ik had er niets in te schrijven: ik heb zijn versie onaangeroerd apart gezet: %1. Je lijst blijft zoals je hem ziet. Er gaat niets verloren.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu a laissé une autre version de tes sujets.</source>
        <translation>Een onderbroken opslag heeft een andere versie van je onderwerpen achtergelaten.</translation>
    </message>
    <message>
        <source>Je l’ai gardée à part, sans y toucher&#xa0;: %1. Ta liste est celle du dernier enregistrement complet.</source>
        <translation>Ik heb hem onaangeroerd apart gezet: %1. Je lijst is die van de laatste volledige opslag.</translation>
    </message>
    <message>
        <source>Ton fichier de sujets avait disparu.</source>
        <translation>Je onderwerpenbestand was verdwenen.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>‘%1’</translation>
    </message>
    <message>
        <source>J’ai fusionné ta liste avec une autre version.</source>
        <translation>Ik heb je lijst samengevoegd met een andere versie.</translation>
    </message>
    <message>
        <source>Changé des deux côtés, j’ai gardé le changement le plus récent&#xa0;: %1.</source>
        <translation>Aan beide kanten gewijzigd; ik heb de nieuwste wijziging bewaard: %1.</translation>
    </message>
    <message>
        <source>Un autre programme l’a supprimé&#xa0;: je l’ai réécrit depuis ta liste&#xa0;: %1. Rien n’est perdu.</source>
        <translation>Een ander programma heeft het verwijderd: ik heb het opnieuw geschreven vanuit je lijst: %1. Er is niets verloren.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu en avait laissé une version complète&#xa0;: je l’ai remise à sa place&#xa0;: %1.</source>
        <translation>Een onderbroken opslag had er een volledige versie van achtergelaten: ik heb die teruggezet: %1.</translation>
    </message>
    <message>
        <source>Je n’arrive pas à enregistrer tes sujets.</source>
        <translation>Ik kan je onderwerpen niet opslaan.</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Ton fichier de sujets était illisible.</source>
        <translation>Je onderwerpenbestand was onleesbaar.</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Aperçu du jugement v2</source>
        <translation>Voorbeeld van het oordeel v2</translation>
    </message>
    <message>
        <source>10 sujets du banc d’essai, jugés par la dernière consigne. Tes vrais sujets ne sont pas touchés.</source>
        <translation>10 onderwerpen uit de testbank, beoordeeld met de nieuwste instructie. Je echte onderwerpen blijven ongemoeid.</translation>
    </message>
    <message>
        <source>Données d’exemple</source>
        <translation>Voorbeeldgegevens</translation>
    </message>
    <message>
        <source>Un historique fictif pour voir le Bilan et les réflexes. Tes vrais sujets ne sont pas touchés.</source>
        <translation>Een verzonnen geschiedenis om de Balans en de reflexen te zien. Je echte onderwerpen blijven ongemoeid.</translation>
    </message>
    <message>
        <source>Revenir à mes sujets</source>
        <translation>Terug naar mijn onderwerpen</translation>
    </message>
    <message>
        <source>Je n’ai pas pu fouiller.</source>
        <translation>Ik kon niet zoeken.</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté.</source>
        <translation>%1 is niet meer ingelogd.</translation>
    </message>
    <message>
        <source>Je n’envoie rien à une autre IA sans ton accord.</source>
        <translation>Ik stuur niets naar een andere AI zonder jouw akkoord.</translation>
    </message>
    <message>
        <source>Fouiller avec %1 cette fois</source>
        <translation>Deze keer met %1 zoeken</translation>
    </message>
    <message>
        <source>Me reconnecter</source>
        <translation>Opnieuw inloggen</translation>
    </message>
    <message>
        <source>La fouille de %1 n’a pas eu lieu.</source>
        <translation>De zoektocht van %1 is niet doorgegaan.</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Nu zoeken</translation>
    </message>
    <message>
        <source>Ton fichier de sujets a été changé par un autre programme.</source>
        <translation>Een ander programma heeft je onderwerpenbestand gewijzigd.</translation>
    </message>
    <message>
        <source>%1. Le dernier fichier enregistré reste intact&#xa0;: %2. Je réessaie à chaque changement.</source>
        <translation>%1. Het laatst opgeslagen bestand is nog heel: %2. Ik probeer het bij elke wijziging opnieuw.</translation>
    </message>
    <message>
        <source>J’avais des changements à y écrire&#xa0;: j’ai gardé sa version à part, sans y toucher&#xa0;: %1. Rien n’est perdu.</source>
        <translation>Ik had wijzigingen om weg te schrijven: ik heb zijn versie onaangeroerd opzijgezet: %1. Er is niets verloren.</translation>
    </message>
    <message>
        <source>Je l’ai mis de côté sans y toucher&#xa0;: %1. Je suis reparti d’une liste vide.</source>
        <translation>Ik heb het onaangeroerd opzijgezet: %1. Ik ben opnieuw begonnen met een lege lijst.</translation>
    </message>
    <message>
        <source>Ton ordi était éteint ou en veille. Je peux la lancer maintenant&#xa0;: quelques minutes.</source>
        <translation>Je computer stond uit of sliep. Ik kan hem nu starten: een paar minuten.</translation>
    </message>
</context>
<context>
    <name>Correction</name>
    <message>
        <source>trop général</source>
        <translation>te algemeen</translation>
    </message>
    <message>
        <source>déjà vu</source>
        <translation>al gezien</translation>
    </message>
    <message>
        <source>hors de mon domaine</source>
        <translation>niet mijn vakgebied</translation>
    </message>
    <message>
        <source>plus important que ça</source>
        <translation>belangrijker dan dat</translation>
    </message>
    <message>
        <source>pas fiable</source>
        <translation>niet betrouwbaar</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>dans %1 min</source>
        <translation>over %1 min</translation>
    </message>
    <message>
        <source>aujourd’hui, dans %1 h</source>
        <translation>vandaag, over %1 u</translation>
    </message>
    <message>
        <source>demain</source>
        <translation>morgen</translation>
    </message>
    <message>
        <source>après-demain</source>
        <translation>overmorgen</translation>
    </message>
    <message>
        <source>à %1</source>
        <translation>om %1</translation>
    </message>
    <message>
        <source>hier</source>
        <translation>gisteren</translation>
    </message>
    <message>
        <source>le %1</source>
        <translation>op %1</translation>
    </message>
    <message numerus="yes">
        <source>dans %n jours</source>
        <translation>
            <numerusform>over %n dag</numerusform>
            <numerusform>over %n dagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Développeur mobile</source>
        <translation>Mobiele ontwikkelaar</translation>
    </message>
    <message>
        <source>Développeur web</source>
        <translation>Webontwikkelaar</translation>
    </message>
    <message>
        <source>Développeur Python</source>
        <translation>Python-ontwikkelaar</translation>
    </message>
    <message>
        <source>Designer produit</source>
        <translation>Productontwerper</translation>
    </message>
    <message>
        <source>Développeur</source>
        <translation>Ontwikkelaar</translation>
    </message>
    <message>
        <source>3D et Blender</source>
        <translation>3D en Blender</translation>
    </message>
    <message>
        <source>Web front</source>
        <translation>Web-frontend</translation>
    </message>
    <message>
        <source>Agents IA</source>
        <translation>AI-agents</translation>
    </message>
    <message>
        <source>IA pour le design</source>
        <translation>AI voor design</translation>
    </message>
</context>
<context>
    <name>DurationText</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 u</translation>
    </message>
    <message>
        <source>%1 h %2</source>
        <translation>%1 u %2 min</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>%1 faites sur %2 cette semaine</source>
        <translation>%1 van %2 gedaan deze week</translation>
    </message>
    <message>
        <source>Je fouille pour compléter ta semaine…</source>
        <translation>Ik zoek om je week aan te vullen…</translation>
    </message>
    <message>
        <source>Il te reste %1. Les nouveaux sujets arrivent dans À trier dans quelques minutes&#xa0;: tu les gardes, ils viennent ici.</source>
        <translation>Je hebt nog %1. Nieuwe onderwerpen komen over een paar minuten in Te sorteren: bewaar je ze, dan komen ze hier.</translation>
    </message>
</context>
<context>
    <name>EngineAgent</name>
    <message>
        <source>réponse du moteur illisible</source>
        <translation>antwoord van de engine onleesbaar</translation>
    </message>
    <message>
        <source>erreur de l’agent</source>
        <translation>fout van de agent</translation>
    </message>
    <message>
        <source>Avec ton abonnement Claude</source>
        <translation>Met je Claude-abonnement</translation>
    </message>
    <message>
        <source>Avec ton compte ChatGPT</source>
        <translation>Met je ChatGPT-account</translation>
    </message>
    <message>
        <source>%1 est introuvable sur ton ordi.</source>
        <translation>%1 staat niet op je computer.</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté.</source>
        <translation>%1 is niet meer ingelogd.</translation>
    </message>
    <message>
        <source>L’IA s’est arrêtée (code %1).</source>
        <translation>De AI is gestopt (code %1).</translation>
    </message>
    <message>
        <source>%1 n’a pas répondu à temps.</source>
        <translation>%1 antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>Réponse du moteur illisible</source>
        <translation>Antwoord van de engine onleesbaar</translation>
    </message>
    <message>
        <source>réponse du moteur trop longue (plus de %1 Mo)&#xa0;: je l’ai arrêté</source>
        <translation>antwoord van de engine te lang (meer dan %1 MB): ik heb het gestopt</translation>
    </message>
    <message>
        <source>Fichier temporaire impossible à écrire&#xa0;: %1</source>
        <translation>Tijdelijk bestand niet schrijfbaar: %1</translation>
    </message>
    <message>
        <source>Impossible de lancer l’IA&#xa0;: %1</source>
        <translation>Kan de AI niet starten: %1</translation>
    </message>
</context>
<context>
    <name>FeedUpdateFramework</name>
    <message>
        <source>le flux de mises à jour n’est pas un objet JSON</source>
        <translation>de updatefeed is geen JSON-object</translation>
    </message>
    <message>
        <source>le flux de mises à jour ne donne pas de version lisible</source>
        <translation>de updatefeed geeft geen leesbare versie</translation>
    </message>
    <message>
        <source>le flux de mises à jour ne donne pas de page web de téléchargement</source>
        <translation>de updatefeed geeft geen downloadpagina</translation>
    </message>
    <message>
        <source>les notes de version du flux ne sont pas du texte</source>
        <translation>de versie-informatie van de feed is geen tekst</translation>
    </message>
    <message>
        <source>le module de mises à jour n’a pas de pilote</source>
        <translation>de updatemodule heeft geen driver</translation>
    </message>
    <message>
        <source>aucun flux de mises à jour n’est configuré</source>
        <translation>er is geen updatefeed ingesteld</translation>
    </message>
    <message>
        <source>le flux de mises à jour n’a pas pu être lu (%1)</source>
        <translation>de updatefeed kon niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>le flux de mises à jour est trop long</source>
        <translation>de updatefeed is te lang</translation>
    </message>
    <message>
        <source>la page de téléchargement n’a pas pu s’ouvrir</source>
        <translation>de downloadpagina kon niet worden geopend</translation>
    </message>
    <message>
        <source>la version de ce pelko est inconnue</source>
        <translation>de versie van deze pelko is onbekend</translation>
    </message>
</context>
<context>
    <name>FeedbackMail</name>
    <message>
        <source>Un problème</source>
        <translation>Een probleem</translation>
    </message>
    <message>
        <source>Une idée</source>
        <translation>Een idee</translation>
    </message>
    <message>
        <source>Un sujet mal noté</source>
        <translation>Een slecht beoordeeld onderwerp</translation>
    </message>
    <message>
        <source>Ce que tu faisais, ce qui s’est passé, ce que tu attendais.</source>
        <translation>Wat je aan het doen was, wat er gebeurde, wat je verwachtte.</translation>
    </message>
    <message>
        <source>Ce qui te manque, ou ce qui serait mieux autrement.</source>
        <translation>Wat je mist, of wat anders beter zou zijn.</translation>
    </message>
    <message>
        <source>Le sujet, la note qu’il a eue, celle qu’il méritait, et pourquoi.</source>
        <translation>Het onderwerp, het cijfer dat het kreeg, het cijfer dat het verdiende, en waarom.</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Disque</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Map</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Ta stack</source>
        <translation>Jouw stack</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggestie</translation>
    </message>
    <message>
        <source>Ta liste</source>
        <translation>Jouw lijst</translation>
    </message>
    <message>
        <source>En surface</source>
        <translation>Aan de oppervlakte</translation>
    </message>
</context>
<context>
    <name>GroundStep</name>
    <message>
        <source>Retirer %1</source>
        <translation>%1 verwijderen</translation>
    </message>
</context>
<context>
    <name>InboxKeys</name>
    <message>
        <source>Sujet précédent, suivant</source>
        <translation>Vorig, volgend onderwerp</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>In het programma bewaren</translation>
    </message>
    <message>
        <source>Plus tard (réserve)</source>
        <translation>Later (reserve)</translation>
    </message>
    <message>
        <source>Pas pour moi</source>
        <translation>Niets voor mij</translation>
    </message>
    <message>
        <source>Agrandir la carte pour lire</source>
        <translation>Kaart vergroten om te lezen</translation>
    </message>
    <message>
        <source>Réduire la carte</source>
        <translation>Kaart verkleinen</translation>
    </message>
    <message>
        <source>%1 ou %2 pour réduire · après une décision, le sujet suivant s’affiche</source>
        <translation>%1 of %2 om te verkleinen · na een beslissing verschijnt het volgende onderwerp</translation>
    </message>
    <message>
        <source>%1 pour naviguer · %2 pour agrandir · %3 pour annuler</source>
        <translation>%1 om te bladeren · %2 om te vergroten · %3 om ongedaan te maken</translation>
    </message>
</context>
<context>
    <name>Insights</name>
    <message>
        <source>par rapport à la période d’avant</source>
        <translation>vergeleken met de periode ervoor</translation>
    </message>
    <message>
        <source>Taux d’adoption</source>
        <translation>Adoptiegraad</translation>
    </message>
    <message>
        <source>tu gardes mieux ce que je remonte</source>
        <translation>je bewaart meer van wat ik aandraag</translation>
    </message>
    <message>
        <source>Pépites</source>
        <translation>Pareltjes</translation>
    </message>
    <message>
        <source>plus que la période d’avant</source>
        <translation>meer dan de periode ervoor</translation>
    </message>
    <message>
        <source>sujets qui valaient le coup</source>
        <translation>onderwerpen die het waard waren</translation>
    </message>
    <message>
        <source>Temps par sujet</source>
        <translation>Tijd per onderwerp</translation>
    </message>
    <message>
        <source>tu vas plus droit au but</source>
        <translation>je komt sneller ter zake</translation>
    </message>
    <message>
        <source>peut-être trop loin de tes domaines</source>
        <translation>misschien te ver van je vakgebieden</translation>
    </message>
    <message>
        <source>Ta réserve</source>
        <translation>Jouw reserve</translation>
    </message>
    <message>
        <source>sujets qui dorment depuis 3 semaines</source>
        <translation>onderwerpen die al 3 weken slapen</translation>
    </message>
    <message>
        <source>gardé au programme, rien de fait</source>
        <translation>in het programma bewaard, niets gedaan</translation>
    </message>
    <message>
        <source>Bof</source>
        <translation>Matig</translation>
    </message>
    <message>
        <source>sujets faits qui ne valaient pas le coup</source>
        <translation>gedane onderwerpen die het niet waard waren</translation>
    </message>
    <message>
        <source>semaine du %1</source>
        <translation>week van %1</translation>
    </message>
    <message>
        <source>cette semaine</source>
        <translation>deze week</translation>
    </message>
    <message>
        <source>Semaine</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>Jaar</translation>
    </message>
    <message numerus="yes">
        <source>+%n pts</source>
        <translation>
            <numerusform>+%n pt</numerusform>
            <numerusform>+%n ptn</numerusform>
        </translation>
    </message>
    <message>
        <source>0 sur %1</source>
        <translation>0 van %1</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <translation>−%1 min</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Maj</source>
        <translation>Shift</translation>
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
        <translation>Spatie</translation>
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
        <translation>Del</translation>
    </message>
    <message>
        <source>Inser</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Début</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Page préc.</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Page suiv.</source>
        <translation>PgDn</translation>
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
        <translation>Verder</translation>
    </message>
</context>
<context>
    <name>NextSearchPanel</name>
    <message>
        <source> · je fouille Ton territoire, puis j’étudie ce que tu m’as confié.</source>
        <translation> · ik doorzoek Jouw terrein en bestudeer daarna wat je me hebt toevertrouwd.</translation>
    </message>
    <message>
        <source>Étudier maintenant&#xa0;: la pré-étude prend environ 2 min par sujet.</source>
        <translation>Nu bestuderen: het vooronderzoek duurt ongeveer 2 min per onderwerp.</translation>
    </message>
    <message>
        <source>«&#xa0;Fouiller maintenant&#xa0;» lance la fouille sans attendre.</source>
        <translation>‘Nu zoeken’ start de zoektocht meteen.</translation>
    </message>
</context>
<context>
    <name>NotificationsPane</name>
    <message>
        <source>Autorisées</source>
        <translation>Toegestaan</translation>
    </message>
</context>
<context>
    <name>Outcomes</name>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» est de nouveau jugé «&#xa0;%2&#xa0;».</source>
        <translation>Ongedaan: ‘%1’ is weer beoordeeld als ‘%2’.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» n’est plus jugé.</source>
        <translation>Ongedaan: ‘%1’ is niet meer beoordeeld.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: ta note de «&#xa0;%1&#xa0;» revient à %2.</source>
        <translation>Ongedaan: jouw cijfer voor ‘%1’ is weer %2.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: ta note de «&#xa0;%1&#xa0;» est retirée.</source>
        <translation>Ongedaan: jouw cijfer voor ‘%1’ is weggehaald.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» revient.</source>
        <translation>Ongedaan: ‘%1’ is terug.</translation>
    </message>
    <message>
        <source>Tu es sur «&#xa0;%1&#xa0;».</source>
        <translation>Je staat op ‘%1’.</translation>
    </message>
</context>
<context>
    <name>PanelStatus</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; en attente d’étude</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; wachten op bestudering</translation>
    </message>
    <message>
        <source>Je fouille · %1</source>
        <translation>Ik zoek · %1</translation>
    </message>
    <message>
        <source>Tout est trié</source>
        <translation>Alles gesorteerd</translation>
    </message>
    <message>
        <source>prochaine fouille %1</source>
        <translation>volgende zoektocht %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n onderwerp te sorteren</numerusform>
            <numerusform>%n onderwerpen te sorteren</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PelkoWidget</name>
    <message>
        <source>à trier</source>
        <translation>te sorteren</translation>
    </message>
    <message>
        <source>à lire</source>
        <translation>te lezen</translation>
    </message>
    <message>
        <source>à remplir</source>
        <translation>te vullen</translation>
    </message>
    <message>
        <source>Semaine remplie</source>
        <translation>Week vol</translation>
    </message>
    <message>
        <source>Tout est trié</source>
        <translation>Alles gesorteerd</translation>
    </message>
    <message>
        <source>%1 à trier</source>
        <translation>%1 te sorteren</translation>
    </message>
    <message>
        <source>%1 au programme</source>
        <translation>%1 in het programma</translation>
    </message>
    <message>
        <source>Programme fini</source>
        <translation>Programma klaar</translation>
    </message>
    <message>
        <source>Semaine remplie ✓</source>
        <translation>Week vol ✓</translation>
    </message>
    <message>
        <source>Tes %1 sont faites. Je dors jusqu’à la prochaine fouille.</source>
        <translation>Je %1 zijn gedaan. Ik slaap tot de volgende zoektocht.</translation>
    </message>
    <message>
        <source>Il te reste %1 cette semaine. </source>
        <translation>Je hebt nog %1 deze week. </translation>
    </message>
    <message>
        <source>Compléter ma semaine ›</source>
        <translation>Mijn week aanvullen ›</translation>
    </message>
    <message>
        <source>Rien en attente, rien au programme. Je dors jusqu’à la prochaine fouille.</source>
        <translation>Niets wacht, niets in het programma. Ik slaap tot de volgende zoektocht.</translation>
    </message>
    <message numerus="yes">
        <source>sujets faits</source>
        <translation>
            <numerusform>gedaan</numerusform>
            <numerusform>gedaan</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>de ta semaine</source>
        <translation>van je week</translation>
    </message>
    <message>
        <source>aujourd’hui %1</source>
        <translation>vandaag %1</translation>
    </message>
    <message>
        <source>demain %1</source>
        <translation>morgen %1</translation>
    </message>
    <message>
        <source>Fouille en cours</source>
        <translation>Zoektocht bezig</translation>
    </message>
    <message>
        <source>Fouille %1</source>
        <translation>Zoektocht %1</translation>
    </message>
    <message>
        <source>Ta semaine</source>
        <translation>Jouw week</translation>
    </message>
    <message>
        <source>Programme fini.</source>
        <translation>Programma klaar.</translation>
    </message>
    <message>
        <source>Compléter ›</source>
        <translation>Aanvullen ›</translation>
    </message>
    <message>
        <source>Je dors jusqu’à la prochaine fouille.</source>
        <translation>Ik slaap tot de volgende zoektocht.</translation>
    </message>
    <message>
        <source>À lire ensuite</source>
        <translation>Hierna lezen</translation>
    </message>
    <message>
        <source>Petit</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>Fermer le widget</source>
        <translation>Widget sluiten</translation>
    </message>
    <message>
        <source>Widget pelko</source>
        <translation>pelko-widget</translation>
    </message>
    <message>
        <source>Trier tes sujets dans pelko</source>
        <translation>Je onderwerpen sorteren in pelko</translation>
    </message>
    <message>
        <source>Compléter ta semaine dans pelko</source>
        <translation>Je week aanvullen in pelko</translation>
    </message>
    <message>
        <source>Ouvrir ton programme dans pelko</source>
        <translation>Je programma openen in pelko</translation>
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
        <translation>Ik lees de titel, de beschrijving, de hoofdstukken en de genoemde links, niet de video zelf.</translation>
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
        <translation>toegevoegd </translation>
    </message>
    <message>
        <source>ne se lit pas sans compte&#xa0;: je cherche le sujet ailleurs à partir de ton pourquoi.</source>
        <translation>is niet te lezen zonder account: ik zoek het onderwerp elders op basis van je waarom.</translation>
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
        <translation>%1× UITGESTELD</translation>
    </message>
</context>
<context>
    <name>Pipeline</name>
    <message>
        <source>Consigne du moteur absente de l’app.</source>
        <translation>Instructie van de engine ontbreekt in de app.</translation>
    </message>
    <message>
        <source>réponse du moteur illisible</source>
        <translation>antwoord van de engine onleesbaar</translation>
    </message>
    <message>
        <source>Ouvrir le lien et décider s’il vaut une recherche de plus.</source>
        <translation>De link openen en beslissen of hij nog een zoektocht waard is.</translation>
    </message>
    <message>
        <source>Je n’ai rien pu lire sur ce sujet&#xa0;: à creuser.</source>
        <translation>Ik kon niets over dit onderwerp lezen: verder uitzoeken.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>À chaque fouille</source>
        <translation>Bij elke zoektocht</translation>
    </message>
    <message>
        <source>Seulement si urgent</source>
        <translation>Alleen als het dringend is</translation>
    </message>
    <message>
        <source>Jamais</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Clair</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Sombre</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Terminal par défaut</source>
        <translation>Standaardterminal</translation>
    </message>
</context>
<context>
    <name>ProgramActions</name>
    <message>
        <source>Jugé «&#xa0;%1&#xa0;».</source>
        <translation>Beoordeeld als ‘%1’.</translation>
    </message>
    <message>
        <source>✓ Fait</source>
        <translation>✓ Gedaan</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>Uitstellen</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Mis de côté</source>
        <translation>Opzijgelegd</translation>
    </message>
    <message>
        <source>Fait</source>
        <translation>Gedaan</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>In het programma bewaren</translation>
    </message>
    <message>
        <source>Remettre à trier</source>
        <translation>Terug naar sorteren</translation>
    </message>
    <message>
        <source>Ça valait le coup&#xa0;?</source>
        <translation>Was het de moeite waard?</translation>
    </message>
    <message>
        <source>Fait.</source>
        <translation>Klaar.</translation>
    </message>
    <message>
        <source>Reporté en réserve.</source>
        <translation>Uitgesteld naar de reserve.</translation>
    </message>
    <message>
        <source>Retiré du programme.</source>
        <translation>Uit het programma gehaald.</translation>
    </message>
    <message>
        <source>Gardé pour le programme.</source>
        <translation>Bewaard voor het programma.</translation>
    </message>
    <message>
        <source>Remis à trier.</source>
        <translation>Terug naar sorteren.</translation>
    </message>
    <message>
        <source>Retiré de la réserve.</source>
        <translation>Uit de reserve gehaald.</translation>
    </message>
</context>
<context>
    <name>ProgramKeys</name>
    <message>
        <source>Fait</source>
        <translation>Gedaan</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>Uitstellen</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>In het programma bewaren</translation>
    </message>
    <message>
        <source>Remettre à trier</source>
        <translation>Terug naar sorteren</translation>
    </message>
    <message>
        <source>Bof, Utile, Pépite</source>
        <translation>Matig, Nuttig, Pareltje</translation>
    </message>
    <message>
        <source>Un écran plus haut, plus bas</source>
        <translation>Een scherm omhoog, omlaag</translation>
    </message>
    <message>
        <source>Premier, dernier sujet</source>
        <translation>Eerste, laatste onderwerp</translation>
    </message>
    <message>
        <source>%1 ou %2 pour réduire · après une action, le sujet suivant s’affiche</source>
        <translation>%1 of %2 om te verkleinen · na een actie verschijnt het volgende onderwerp</translation>
    </message>
</context>
<context>
    <name>ProjectEditor</name>
    <message>
        <source>Retirer</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Aucun dossier</source>
        <translation>Geen map</translation>
    </message>
    <message>
        <source>Fouillé d’après sa description</source>
        <translation>Gezocht op basis van de beschrijving</translation>
    </message>
    <message>
        <source>Changer…</source>
        <translation>Wijzigen…</translation>
    </message>
    <message>
        <source>Choisir…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Changer de dossier</source>
        <translation>Andere map</translation>
    </message>
    <message>
        <source>Choisir un dossier</source>
        <translation>Een map kiezen</translation>
    </message>
    <message>
        <source>Masquer</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>Tonen</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances · envoyé à chaque fouille</source>
        <translation>
            <numerusform>%n afhankelijkheid · bij elke zoektocht verstuurd</numerusform>
            <numerusform>%n afhankelijkheden · bij elke zoektocht verstuurd</numerusform>
        </translation>
    </message>
    <message>
        <source>Pas de fichier de dépendances ici&#xa0;: rien n’est lu, il fouille d’après la phrase.</source>
        <translation>Hier is geen afhankelijkhedenbestand: er wordt niets gelezen, hij zoekt op basis van de zin.</translation>
    </message>
    <message>
        <source>Seul fichier lu&#xa0;: </source>
        <translation>Enige gelezen bestand: </translation>
    </message>
</context>
<context>
    <name>QuotaLine</name>
    <message>
        <source>Chaque fouille compte dans ton quota, comme une conversation. Par défaut, une par semaine, le lundi.</source>
        <translation>Elke zoektocht telt mee in je quotum, net als een gesprek. Standaard één per week, op maandag.</translation>
    </message>
</context>
<context>
    <name>RadiusZone</name>
    <message>
        <source>Chez toi</source>
        <translation>Thuis</translation>
    </message>
    <message>
        <source>Autour</source>
        <translation>In de buurt</translation>
    </message>
    <message>
        <source>Terres inconnues</source>
        <translation>Onbekend terrein</translation>
    </message>
    <message>
        <source>SEULEMENT CHEZ TOI</source>
        <translation>ALLEEN THUIS</translation>
    </message>
    <message>
        <source>AUTOUR DE CHEZ TOI</source>
        <translation>RONDOM THUIS</translation>
    </message>
    <message>
        <source>JUSQU’AUX TERRES INCONNUES</source>
        <translation>TOT IN ONBEKEND TERREIN</translation>
    </message>
    <message>
        <source>Je ne regarde que tes dépendances et tes outils.</source>
        <translation>Ik kijk alleen naar je afhankelijkheden en je tools.</translation>
    </message>
    <message>
        <source>Tes dépendances d’abord, puis les outils voisins et leurs alternatives.</source>
        <translation>Eerst je afhankelijkheden, dan verwante tools en hun alternatieven.</translation>
    </message>
    <message>
        <source>Tes dépendances, leurs voisins, et quelques découvertes hors de tes domaines.</source>
        <translation>Je afhankelijkheden, hun buren en een paar ontdekkingen buiten je vakgebieden.</translation>
    </message>
</context>
<context>
    <name>Reflex</name>
    <message>
        <source>Les mises à jour de ta stack passent avant les nouveautés.</source>
        <translation>Updates van je stack gaan voor nieuwigheden.</translation>
    </message>
    <message>
        <source>tu en gardes %1 %, contre %2 % pour le reste</source>
        <translation>je bewaart er %1 % van, tegen %2 % van de rest</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ reserve</translation>
    </message>
    <message>
        <source>Les sujets longs attendent un créneau libre.</source>
        <translation>Lange onderwerpen wachten op een vrij gaatje.</translation>
    </message>
    <message>
        <source>%1 t’intéresse peu en ce moment.</source>
        <translation>%1 interesseert je nu weinig.</translation>
    </message>
    <message>
        <source>Les sujets sur %1</source>
        <translation>De onderwerpen over %1</translation>
    </message>
    <message>
        <source>Les sujets de %1</source>
        <translation>De onderwerpen van %1</translation>
    </message>
    <message>
        <source>%1 valent plus pour toi que je ne le pensais.</source>
        <translation>%1 zijn meer waard voor je dan ik dacht.</translation>
    </message>
    <message>
        <source>%1 valent moins pour toi que je ne le pensais.</source>
        <translation>%1 zijn minder waard voor je dan ik dacht.</translation>
    </message>
    <message>
        <source>Ce qui remonte</source>
        <translation>Wat stijgt</translation>
    </message>
    <message>
        <source>Ce qui descend</source>
        <translation>Wat daalt</translation>
    </message>
    <message>
        <source>Ce qui attend</source>
        <translation>Wat wacht</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets d’une heure ou plus remis à plus tard sur %1</source>
        <translation>
            <numerusform>%n onderwerp van een uur of meer uitgesteld van %1</numerusform>
            <numerusform>%n onderwerpen van een uur of meer uitgesteld van %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets écartés sur %1</source>
        <translation>
            <numerusform>%n onderwerp opzijgelegd van %1</numerusform>
            <numerusform>%n onderwerpen opzijgelegd van %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n corrections, +%1 en moyenne</source>
        <translation>
            <numerusform>%n correctie, gemiddeld +%1</numerusform>
            <numerusform>%n correcties, gemiddeld +%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n corrections, −%1 en moyenne</source>
        <translation>
            <numerusform>%n correctie, gemiddeld −%1</numerusform>
            <numerusform>%n correcties, gemiddeld −%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Les sujets «&#xa0;%1&#xa0;» sont souvent écartés.</source>
        <translation>Onderwerpen ‘%1’ worden vaak opzijgelegd.</translation>
    </message>
    <message>
        <source>%1 «&#xa0;Pas pour moi&#xa0;» sur %2</source>
        <translation>%1 × ‘Niets voor mij’ van %2</translation>
    </message>
    <message>
        <source>Les sujets de type «&#xa0;%1&#xa0;»</source>
        <translation>De onderwerpen van het type ‘%1’</translation>
    </message>
</context>
<context>
    <name>ReportGeometry</name>
    <message numerus="yes">
        <source>%1 pts</source>
        <translation>
            <numerusform>%1 pt</numerusform>
            <numerusform>%1 ptn</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportScreen</name>
    <message>
        <source>Ce que ta veille t’a apporté</source>
        <translation>Wat je radar je heeft opgeleverd</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message numerus="yes">
        <source>%n adoptés sur %1</source>
        <translation>
            <numerusform>%n van %1 overgenomen</numerusform>
            <numerusform>%n van %1 overgenomen</numerusform>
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
        <translation>Cijfer 10 van 10, pareltje</translation>
    </message>
    <message>
        <source>Note %1 sur 10</source>
        <translation>Cijfer %1 van 10</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Pas de note&#xa0;: rien n’a pu être lu</source>
        <translation>Geen cijfer: er kon niets gelezen worden</translation>
    </message>
</context>
<context>
    <name>ScreenRegistry</name>
    <message>
        <source>Réglages</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Calibrage</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Prochaine fouille</source>
        <translation>Volgende zoektocht</translation>
    </message>
</context>
<context>
    <name>SearchEngine</name>
    <message>
        <source>Erreur inattendue.</source>
        <translation>Onverwachte fout.</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté. Ouvre pelko pour te reconnecter.</source>
        <translation>%1 is niet meer ingelogd. Open pelko om opnieuw in te loggen.</translation>
    </message>
    <message>
        <source>Tes sujets</source>
        <translation>Jouw onderwerpen</translation>
    </message>
    <message>
        <source>Tes sites</source>
        <translation>Jouw sites</translation>
    </message>
    <message>
        <source>Lecture et tri</source>
        <translation>Lezen en sorteren</translation>
    </message>
    <message>
        <source>Tes captures</source>
        <translation>Jouw vangsten</translation>
    </message>
    <message>
        <source>Fouille arrêtée&#xa0;: </source>
        <translation>Zoektocht gestopt: </translation>
    </message>
    <message>
        <source>Tes sujets&#xa0;: </source>
        <translation>Jouw onderwerpen: </translation>
    </message>
    <message>
        <source>Tes sites&#xa0;: </source>
        <translation>Jouw sites: </translation>
    </message>
    <message>
        <source>Recherche des pages illisibles&#xa0;: </source>
        <translation>Zoeken naar onleesbare pagina’s: </translation>
    </message>
    <message>
        <source>Lecture et tri&#xa0;: </source>
        <translation>Lezen en sorteren: </translation>
    </message>
    <message>
        <source>Rien à fouiller&#xa0;: ajoute un dossier de projet ou un sujet dans Ton territoire.</source>
        <translation>Niets te zoeken: voeg een projectmap of een onderwerp toe in Jouw terrein.</translation>
    </message>
</context>
<context>
    <name>SearchResults</name>
    <message>
        <source>En attente d’étude</source>
        <translation>Wacht op bestudering</translation>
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
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Aucun sujet</source>
        <translation>Geen onderwerp</translation>
    </message>
    <message>
        <source>Fouille du %1</source>
        <translation>Zoektocht van %1</translation>
    </message>
    <message>
        <source>Fouille en cours · %1</source>
        <translation>Zoektocht bezig · %1</translation>
    </message>
    <message>
        <source>Première fouille à venir</source>
        <translation>Eerste zoektocht komt eraan</translation>
    </message>
    <message>
        <source>Tous les sujets de la fouille sont triés</source>
        <translation>Alle onderwerpen van de zoektocht zijn gesorteerd</translation>
    </message>
    <message>
        <source>Environ %1 de tri · %2 de lecture</source>
        <translation>Ongeveer %1 sorteren · %2 lezen</translation>
    </message>
    <message>
        <source>Cette semaine</source>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>Rempli à %1 % de tes %2</source>
        <translation>%1 % van je %2 gevuld</translation>
    </message>
    <message>
        <source>Ce que tu as mis de côté</source>
        <translation>Wat je opzij hebt gelegd</translation>
    </message>
    <message>
        <source>Tout ce que tu as fait</source>
        <translation>Alles wat je hebt gedaan</translation>
    </message>
    <message>
        <source>Là où le pelko a le droit de fouiner, et comment</source>
        <translation>Waar pelko mag rondsnuffelen, en hoe</translation>
    </message>
    <message>
        <source>Tes changements comptent dès la prochaine fouille · %1</source>
        <translation>Je wijzigingen tellen vanaf de volgende zoektocht · %1</translation>
    </message>
    <message>
        <source>Ce que ta veille t’a apporté</source>
        <translation>Wat je radar je heeft opgeleverd</translation>
    </message>
    <message>
        <source>suivant ›</source>
        <translation>volgende ›</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets au programme</source>
        <translation>
            <numerusform>%n onderwerp gepland</numerusform>
            <numerusform>%n onderwerpen gepland</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets</source>
        <translation>
            <numerusform>%n onderwerp</numerusform>
            <numerusform>%n onderwerpen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n onderwerp te sorteren</numerusform>
            <numerusform>%n onderwerpen te sorteren</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message numerus="yes">
        <source>%n adoptés sur %1</source>
        <translation>
            <numerusform>%n van %1 overgenomen</numerusform>
            <numerusform>%n van %1 overgenomen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SectionSwitch</name>
    <message>
        <source>Je fouille pour toi…</source>
        <translation>Ik zoek voor je…</translation>
    </message>
    <message>
        <source>Pile vide.</source>
        <translation>Stapel leeg.</translation>
    </message>
    <message>
        <source>Tout est trié. Prochaine fouille %1.</source>
        <translation>Alles gesorteerd. Volgende zoektocht %1.</translation>
    </message>
    <message>
        <source>Voir le programme</source>
        <translation>Programma bekijken</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Nu zoeken</translation>
    </message>
    <message>
        <source>Programme fini, il te reste %1.</source>
        <translation>Programma klaar, je hebt nog %1.</translation>
    </message>
    <message>
        <source>Tout ce que tu as gardé est fait. Je peux fouiller maintenant pour remplir le reste de ta semaine, sans attendre %1.</source>
        <translation>Alles wat je hebt bewaard, is gedaan. Ik kan nu zoeken om de rest van je week te vullen, zonder op %1 te wachten.</translation>
    </message>
    <message>
        <source>Voir la réserve</source>
        <translation>Reserve bekijken</translation>
    </message>
    <message>
        <source>Ton programme est vide.</source>
        <translation>Je programma is leeg.</translation>
    </message>
    <message>
        <source>Ce que tu gardes au tri arrive ici, rangé par urgence et par note.</source>
        <translation>Wat je bij het sorteren bewaart, komt hier, geordend op urgentie en cijfer.</translation>
    </message>
    <message>
        <source>Aller trier</source>
        <translation>Gaan sorteren</translation>
    </message>
    <message>
        <source>Rien en réserve.</source>
        <translation>Niets in reserve.</translation>
    </message>
    <message>
        <source>Ta bibliothèque est vide.</source>
        <translation>Je bibliotheek is leeg.</translation>
    </message>
    <message>
        <source>Les sujets que tu termines dans ton programme viennent s’y ranger.</source>
        <translation>Onderwerpen die je in je programma afrondt, worden hier opgeborgen.</translation>
    </message>
    <message>
        <source>Ta liste repart de zéro.</source>
        <translation>Je lijst begint opnieuw.</translation>
    </message>
    <message>
        <source>Tes anciens sujets sont dans le fichier mis de côté, intacts. Prochaine fouille %1.</source>
        <translation>Je oude onderwerpen staan onaangeroerd in het apart gezette bestand. Volgende zoektocht %1.</translation>
    </message>
    <message>
        <source>Les nouveaux sujets arrivent dans quelques minutes. Tu peux continuer ailleurs&#xa0;: je te préviens.</source>
        <translation>De nieuwe onderwerpen komen over een paar minuten. Je kunt ergens anders verdergaan: ik laat het je weten.</translation>
    </message>
    <message>
        <source>Les sujets mis de côté avec «&#xa0;Plus tard&#xa0;» t’attendent ici. Je te les ressors quand ils bougent.</source>
        <translation>Onderwerpen die je met ‘Later’ opzij hebt gelegd, wachten hier op je. Ik haal ze terug als er iets verandert.</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Apparence</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Veille</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Lancement</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Vastleggen</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
</context>
<context>
    <name>Shortcut</name>
    <message>
        <source>Espace</source>
        <translation>Spatie</translation>
    </message>
</context>
<context>
    <name>ShortcutsSheet</name>
    <message>
        <source>Partout</source>
        <translation>Overal</translation>
    </message>
    <message>
        <source>À trier</source>
        <translation>Te sorteren</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Lancer dans %1 ou approfondir avec %2</source>
        <translation>Starten in %1 of verdiepen met %2</translation>
    </message>
    <message>
        <source>Réserve et Bibliothèque</source>
        <translation>Reserve en Bibliotheek</translation>
    </message>
</context>
<context>
    <name>SourceList</name>
    <message>
        <source>Sources</source>
        <translation>Bronnen</translation>
    </message>
</context>
<context>
    <name>StartRefusal</name>
    <message>
        <source>Fermer</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Pelko ne démarre pas&#xa0;: son dossier de données est inutilisable</source>
        <translation>Pelko start niet: zijn gegevensmap is onbruikbaar</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2. Pelko y garde tes sujets et doit pouvoir y écrire. Corrige-le, puis relance Pelko.</source>
        <translation>%1: %2. Pelko bewaart daar je onderwerpen en moet erin kunnen schrijven. Los het op en start Pelko opnieuw.</translation>
    </message>
    <message>
        <source>Un fichier occupe la place de ce dossier</source>
        <translation>Een bestand staat op de plaats van deze map</translation>
    </message>
    <message>
        <source>Pelko ne démarre pas&#xa0;: son dossier n’est pas protégé</source>
        <translation>Pelko start niet: zijn map is niet beschermd</translation>
    </message>
    <message>
        <source>D’autres comptes de cet ordinateur peuvent écrire dans le dossier de données de Pelko (%1)&#xa0;: ils pourraient modifier tes sujets ou empêcher Pelko de démarrer. Réserve ce dossier à ton compte (chmod 700 «&#xa0;%1&#xa0;»), puis relance Pelko.</source>
        <translation>Andere accounts op deze computer kunnen schrijven in de gegevensmap van Pelko (%1): ze kunnen je onderwerpen wijzigen of verhinderen dat Pelko start. Houd deze map voor je eigen account (chmod 700 ‘%1’) en start Pelko daarna opnieuw.</translation>
    </message>
    <message>
        <source>Pelko tourne déjà</source>
        <translation>Pelko draait al</translation>
    </message>
    <message>
        <source>Un autre Pelko se sert déjà de ton dossier de données (%1), mais il ne répond pas. Attends qu’il ait fini de démarrer, ou ferme-le, puis relance Pelko.</source>
        <translation>Een andere Pelko gebruikt je gegevensmap (%1) al, maar reageert niet. Wacht tot die klaar is met starten, of sluit hem, en start Pelko dan opnieuw.</translation>
    </message>
</context>
<context>
    <name>TerminalLauncher</name>
    <message>
        <source>le terminal choisi est introuvable.</source>
        <translation>de gekozen terminal is niet te vinden.</translation>
    </message>
    <message>
        <source>le dossier du projet est introuvable.</source>
        <translation>de projectmap is niet te vinden.</translation>
    </message>
    <message>
        <source>Le Terminal n’a pas pu être ouvert&#xa0;: %1</source>
        <translation>De Terminal kon niet worden geopend: %1</translation>
    </message>
</context>
<context>
    <name>TerritoryEdits</name>
    <message>
        <source>un projet</source>
        <translation>een project</translation>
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
        <translation>Zeer relevant</translation>
    </message>
    <message>
        <source>Pertinent</source>
        <translation>Relevant</translation>
    </message>
    <message>
        <source>À connaître</source>
        <translation>Goed om te weten</translation>
    </message>
    <message>
        <source>À creuser</source>
        <translation>Uitzoeken</translation>
    </message>
    <message>
        <source>Urgent</source>
        <comment>plural</comment>
        <translation>Dringend</translation>
    </message>
    <message>
        <source>Très pertinents</source>
        <translation>Zeer relevant</translation>
    </message>
    <message>
        <source>Pertinents</source>
        <translation>Relevant</translation>
    </message>
    <message>
        <source>À connaître</source>
        <comment>plural</comment>
        <translation>Goed om te weten</translation>
    </message>
    <message>
        <source>À creuser</source>
        <comment>plural</comment>
        <translation>Uitzoeken</translation>
    </message>
</context>
<context>
    <name>Topic</name>
    <message>
        <source>Sécurité</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>Changement cassant</source>
        <translation>Brekende wijziging</translation>
    </message>
    <message>
        <source>À migrer</source>
        <translation>Te migreren</translation>
    </message>
    <message>
        <source>Amélioration</source>
        <translation>Verbetering</translation>
    </message>
    <message>
        <source>Nouvelle API</source>
        <translation>Nieuwe API</translation>
    </message>
    <message>
        <source>Outillage</source>
        <translation>Tooling</translation>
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
        <translation>Pakket</translation>
    </message>
    <message>
        <source>Produit</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Discussion</source>
        <translation>Discussie</translation>
    </message>
    <message>
        <source>Annonce</source>
        <translation>Aankondiging</translation>
    </message>
    <message>
        <source>Avant le %1</source>
        <translation>Vóór %1</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Dringend</translation>
    </message>
    <message>
        <source>Publié le %1</source>
        <translation>Gepubliceerd op %1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
</context>
<context>
    <name>TopicFileSync</name>
    <message>
        <source>Je n’arrive pas à lire ton fichier de sujets (erreur du disque)&#xa0;: je n’écris pas par-dessus</source>
        <translation>Ik kan je onderwerpenbestand niet lezen (schijffout): ik schrijf er niet overheen</translation>
    </message>
    <message>
        <source>Un autre programme écrit encore ton fichier de sujets&#xa0;: je n’écris pas par-dessus</source>
        <translation>Een ander programma schrijft nog in je onderwerpenbestand: ik schrijf er niet overheen</translation>
    </message>
    <message>
        <source>Ton dossier de données a été remplacé pendant que je tournais (une copie, une restauration)&#xa0;: je n’y écris plus. Quitte et relance Pelko pour reprendre sur ce dossier</source>
        <translation>Je gegevensmap is vervangen terwijl ik draaide (een kopie, een herstel): ik schrijf er niet meer in. Sluit Pelko en start het opnieuw om met deze map verder te gaan</translation>
    </message>
    <message>
        <source>Le fichier %1 est en lecture seule</source>
        <translation>Het bestand %1 is alleen-lezen</translation>
    </message>
    <message>
        <source>Ton fichier de sujets est illisible et je n’ai pas pu le mettre de côté : je n’écris pas par-dessus</source>
        <translation>Je onderwerpenbestand is onleesbaar en ik kon het niet apart zetten: ik schrijf er niet overheen</translation>
    </message>
</context>
<context>
    <name>TriageBar</name>
    <message>
        <source>Garder</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Pas pour moi</source>
        <translation>Niets voor mij</translation>
    </message>
    <message>
        <source>Gardé pour le programme.</source>
        <translation>Bewaard voor het programma.</translation>
    </message>
    <message>
        <source>Mis en réserve.</source>
        <translation>In de reserve gezet.</translation>
    </message>
    <message>
        <source>Mis de côté.</source>
        <translation>Opzijgezet.</translation>
    </message>
</context>
<context>
    <name>TriageHint</name>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 van %2</translation>
    </message>
</context>
<context>
    <name>UnsavedQuitSheet</name>
    <message>
        <source>%1. Si tu quittes maintenant, tes derniers changements sont perdus. Je peux réessayer, ou, puisque je ne peux rien écrire à côté de ton fichier, garder une copie de tes sujets dans %2.</source>
        <translation>%1. Als je nu afsluit, gaan je laatste wijzigingen verloren. Ik kan het opnieuw proberen of, omdat ik niets naast je bestand kan schrijven, een kopie van je onderwerpen bewaren in %2.</translation>
    </message>
    <message>
        <source>Tes derniers changements ne sont pas enregistrés.</source>
        <translation>Je laatste wijzigingen zijn niet opgeslagen.</translation>
    </message>
    <message>
        <source>%1. Si tu quittes maintenant, tes derniers changements sont perdus. Je peux réessayer, ou garder une copie de tes sujets à côté de ton fichier, dans %2.</source>
        <translation>%1. Als je nu afsluit, gaan je laatste wijzigingen verloren. Ik kan het opnieuw proberen, of een kopie van je onderwerpen naast je bestand bewaren, in %2.</translation>
    </message>
    <message>
        <source>L’enregistrement n’a pas fini à temps</source>
        <translation>Het opslaan is niet op tijd klaar</translation>
    </message>
    <message>
        <source>Je n’ai pas pu écrire la copie non plus&#xa0;: %1</source>
        <translation>Ook de kopie kon ik niet schrijven: %1</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Garder une copie</source>
        <translation>Kopie bewaren</translation>
    </message>
    <message>
        <source>Quitter quand même</source>
        <translation>Toch afsluiten</translation>
    </message>
</context>
<context>
    <name>WeekTile</name>
    <message>
        <source>Semaine remplie ✓</source>
        <translation>Week vol ✓</translation>
    </message>
    <message>
        <source>%1 au programme</source>
        <translation>%1 in het programma</translation>
    </message>
    <message>
        <source>reste %1, tout au programme</source>
        <translation>nog %1, alles in het programma</translation>
    </message>
    <message>
        <source>programme vide</source>
        <translation>leeg programma</translation>
    </message>
    <message>
        <source>Compléter ma semaine ›</source>
        <translation>Mijn week aanvullen ›</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Ajouter un sujet, depuis n’importe quelle app</source>
        <translation>Een onderwerp toevoegen, vanuit elke app</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>Een onderwerp toevoegen</translation>
    </message>
    <message>
        <source>Aller à une rubrique</source>
        <translation>Naar een rubriek gaan</translation>
    </message>
    <message>
        <source>Passer du menu au contenu</source>
        <translation>Van het menu naar de inhoud gaan</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Nu zoeken</translation>
    </message>
    <message>
        <source>Annuler le dernier tri</source>
        <translation>Laatste sortering ongedaan maken</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>%1  ou  %2</source>
        <translation>%1  of  %2</translation>
    </message>
    <message>
        <source>Ces raccourcis</source>
        <translation>Deze sneltoetsen</translation>
    </message>
</context>
<context>
    <name>Worth</name>
    <message>
        <source>Bof</source>
        <translation>Matig</translation>
    </message>
    <message>
        <source>Utile</source>
        <translation>Nuttig</translation>
    </message>
    <message>
        <source>Pépite</source>
        <translation>Pareltje</translation>
    </message>
</context>
<context>
    <name>pelko::app::MenuCommands</name>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Nu zoeken</translation>
    </message>
    <message>
        <source>Rechercher des mises à jour…</source>
        <translation>Zoeken naar updates…</translation>
    </message>
    <message>
        <source>Réglages…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Raccourcis clavier</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Envoyer un retour…</source>
        <translation>Feedback sturen…</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Annuler le tri</source>
        <translation>Sortering ongedaan maken</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Masquer la barre latérale</source>
        <translation>Zijbalk verbergen</translation>
    </message>
    <message>
        <source>Afficher la barre latérale</source>
        <translation>Zijbalk tonen</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Aller</source>
        <translation>Ga</translation>
    </message>
    <message>
        <source>Fouille</source>
        <translation>Zoektocht</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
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
        <translation>jouw stack</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Trier maintenant</source>
        <translation>Nu sorteren</translation>
    </message>
    <message>
        <source>Je n’ai pas pu fouiller</source>
        <translation>Ik kon niet zoeken</translation>
    </message>
    <message>
        <source>Ton programme de la semaine</source>
        <translation>Jouw programma van de week</translation>
    </message>
    <message numerus="yes">
        <source>et %n autres sujets à trier</source>
        <translation>
            <numerusform>en nog %n onderwerp te sorteren</numerusform>
            <numerusform>en nog %n onderwerpen te sorteren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n onderwerp te sorteren</numerusform>
            <numerusform>%n onderwerpen te sorteren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets t’attendent encore. Un créneau avant le week-end&#xa0;?</source>
        <translation>
            <numerusform>%n onderwerp wacht nog op je. Een gaatje voor het weekend?</numerusform>
            <numerusform>%n onderwerpen wachten nog op je. Een gaatje voor het weekend?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::app::PelkoApplication</name>
    <message>
        <source>Ouvrir pelko</source>
        <translation>pelko openen</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>Een onderwerp toevoegen</translation>
    </message>
</context>
<context>
    <name>pelko::design::ComingSoon</name>
    <message>
        <source>Bientôt ici</source>
        <translation>Binnenkort hier</translation>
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
        <translation>Bestand</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::AiStep</name>
    <message>
        <source>Je fouille le web pour toi.</source>
        <translation>Ik doorzoek het web voor je.</translation>
    </message>
    <message>
        <source>Tu pourras toujours changer d’IA plus tard dans les Réglages.</source>
        <translation>Je kunt later altijd van AI wisselen in Instellingen.</translation>
    </message>
    <message>
        <source>Je n’ai trouvé aucune IA sur ton ordi. Choisis celle qui va avec un compte que tu as déjà.</source>
        <translation>Ik heb geen AI op je computer gevonden. Kies de AI die past bij een account dat je al hebt.</translation>
    </message>
    <message>
        <source>Continuer avec %1</source>
        <translation>Doorgaan met %1</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Avec laquelle de tes IA&#xa0;? Je fouille avec ton compte, comme si tu lui parlais toi-même.</source>
        <translation>Met welke van je AI’s? Ik zoek met jouw account, alsof je er zelf mee praat.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::CalibrationSheet</name>
    <message>
        <source>Ton premier tri est fait</source>
        <translation>Je eerste sortering is klaar</translation>
    </message>
    <message>
        <source>PREMIER TRI</source>
        <translation>EERSTE SORTERING</translation>
    </message>
    <message>
        <source>Ces sujets étaient…</source>
        <translation>Deze onderwerpen waren…</translation>
    </message>
    <message>
        <source>C’est réglé</source>
        <translation>Geregeld</translation>
    </message>
    <message>
        <source>CE QUE J’AI APPRIS</source>
        <translation>WAT IK HEB GELEERD</translation>
    </message>
    <message>
        <source>Tout se retouche dans Ton territoire&#xa0;: rayon et réflexes.</source>
        <translation>Alles is bij te stellen in Jouw terrein: straal en reflexen.</translation>
    </message>
    <message>
        <source>Rien de net encore&#xa0;: tes choix ne dessinent pas de règle. J’apprends à chaque tri, et tu verras mes réflexes dans Ton territoire.</source>
        <translation>Nog niets duidelijks: je keuzes vormen geen regel. Ik leer bij elke sortering, en je ziet mijn reflexen in Jouw terrein.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::GroundStep</name>
    <message>
        <source>Je fouillerai pour un</source>
        <translation>Ik zoek voor een</translation>
    </message>
    <message>
        <source>Ton métier</source>
        <translation>Jouw vak</translation>
    </message>
    <message>
        <source>Tes projets</source>
        <translation>Jouw projecten</translation>
    </message>
    <message>
        <source>Dépose le dossier d’un projet</source>
        <translation>Sleep de map van een project hierheen</translation>
    </message>
    <message>
        <source>Je lis ses dépendances pour suivre ta stack, rien d’autre.</source>
        <translation>Ik lees de afhankelijkheden om je stack te volgen, verder niets.</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>Een map kiezen…</translation>
    </message>
    <message>
        <source>Dépose un dossier ici, ou</source>
        <translation>Sleep een map hierheen, of</translation>
    </message>
    <message>
        <source>choisis-le</source>
        <translation>kies hem</translation>
    </message>
    <message>
        <source>Tes apps</source>
        <translation>Jouw apps</translation>
    </message>
    <message>
        <source>clique pour écarter</source>
        <translation>klik om uit te sluiten</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Lancer la première fouille</source>
        <translation>De eerste zoektocht starten</translation>
    </message>
    <message>
        <source>Montre-moi tes projets</source>
        <translation>Laat me je projecten zien</translation>
    </message>
    <message>
        <source>Voilà ce que j’ai trouvé</source>
        <translation>Dit heb ik gevonden</translation>
    </message>
    <message>
        <source>Ajoute au moins un sujet ou un projet</source>
        <translation>Voeg minstens één onderwerp of project toe</translation>
    </message>
    <message>
        <source>%1 sur 6 · au-delà, la fouille se dilue</source>
        <translation>%1 van 6 · daarboven verwatert de zoektocht</translation>
    </message>
    <message>
        <source>Retire un sujet pour en ajouter un</source>
        <translation>Haal een onderwerp weg om er een toe te voegen</translation>
    </message>
    <message>
        <source>Ajoute un sujet ou une envie…</source>
        <translation>Voeg een onderwerp of een wens toe…</translation>
    </message>
    <message>
        <source>aucun fichier de dépendances</source>
        <translation>geen afhankelijkhedenbestand</translation>
    </message>
    <message>
        <source>Retirer %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>Choisis les dossiers de tes projets. Je lis seulement leurs fichiers de dépendances.</source>
        <translation>Kies de mappen van je projecten. Ik lees alleen hun afhankelijkhedenbestanden.</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Toevoegen</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances suivies</source>
        <translation>
            <numerusform>%n afhankelijkheid gevolgd</numerusform>
            <numerusform>%n afhankelijkheden gevolgd</numerusform>
        </translation>
    </message>
    <message>
        <source>Dépose leurs dossiers&#xa0;: je lis leurs dépendances pour suivre ta stack, rien d’autre.</source>
        <translation>Sleep hun mappen hierheen: ik lees hun afhankelijkheden om je stack te volgen, verder niets.</translation>
    </message>
    <message>
        <source>Lu sur ton ordi. Voilà où je chercherai&#xa0;: retire ce qui ne compte pas, ajoute ce qui manque.</source>
        <translation>Gelezen op je computer. Hier ga ik zoeken: haal weg wat niet telt, voeg toe wat ontbreekt.</translation>
    </message>
    <message>
        <source>ton envie</source>
        <translation>jouw wens</translation>
    </message>
    <message>
        <source>%1 ajouté à tes sujets</source>
        <translation>%1 toegevoegd aan je onderwerpen</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::ReadyStep</name>
    <message>
        <source>Rien de solide cette fois. Je refouille lundi.</source>
        <translation>Niets stevigs deze keer. Ik zoek maandag opnieuw.</translation>
    </message>
    <message>
        <source>Ouvrir pelko</source>
        <translation>pelko openen</translation>
    </message>
    <message numerus="yes">
        <source>Voir les %n sujets</source>
        <translation>
            <numerusform>Het onderwerp bekijken</numerusform>
            <numerusform>De %n onderwerpen bekijken</numerusform>
        </translation>
    </message>
    <message>
        <source>La fouille s’est arrêtée en route.</source>
        <translation>De zoektocht is onderweg gestopt.</translation>
    </message>
    <message>
        <source>La première fouille n’a pas abouti.</source>
        <translation>De eerste zoektocht is niet gelukt.</translation>
    </message>
    <message>
        <source>C’est prêt.</source>
        <translation>Het is klaar.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Choisir une autre IA</source>
        <translation>Een andere AI kiezen</translation>
    </message>
    <message>
        <source>Ouvrir pelko quand même</source>
        <translation>pelko toch openen</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets t’attendent dans À trier. Tu les tries au clavier&#xa0;: G, L, X.</source>
        <translation>
            <numerusform>%n onderwerp wacht op je in Te sorteren. Je sorteert het met het toetsenbord: G, L, X.</numerusform>
            <numerusform>%n onderwerpen wachten op je in Te sorteren. Je sorteert ze met het toetsenbord: G, L, X.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ton IA n’est pas prête&#xa0;: vérifie qu’elle est installée et connectée.</source>
        <translation>Je AI is niet klaar: controleer of hij geïnstalleerd en ingelogd is.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::SearchingStep</name>
    <message>
        <source>Ensuite, je fouille seul chaque lundi à 8:00.</source>
        <translation>Daarna zoek ik zelf elke maandag om 8:00.</translation>
    </message>
    <message>
        <source>Je fouille pour toi</source>
        <translation>Ik zoek voor je</translation>
    </message>
    <message>
        <source>En général quelques minutes par projet%1. Je te préviens quand c’est prêt.</source>
        <translation>Meestal een paar minuten per project%1. Ik laat het je weten als het klaar is.</translation>
    </message>
</context>
<context>
    <name>pelko::base::FileWrite</name>
    <message>
        <source>Pelko n’a pas le droit d’écrire à cet endroit</source>
        <translation>Pelko mag daar niet schrijven</translation>
    </message>
    <message>
        <source>Le disque est en lecture seule</source>
        <translation>De schijf is alleen-lezen</translation>
    </message>
    <message>
        <source>Le disque a signalé une erreur de lecture ou d’écriture</source>
        <translation>De schijf meldde een lees- of schrijffout</translation>
    </message>
    <message>
        <source>Le dossier des données n’existe plus à cet endroit</source>
        <translation>De gegevensmap bestaat daar niet meer</translation>
    </message>
    <message>
        <source>Le chemin du fichier n’est pas utilisable</source>
        <translation>Het pad van het bestand is niet bruikbaar</translation>
    </message>
    <message>
        <source>Le système manque de ressources pour ouvrir le fichier</source>
        <translation>Het systeem heeft te weinig middelen om het bestand te openen</translation>
    </message>
    <message>
        <source>Erreur du système (%1)</source>
        <translation>Systeemfout (%1)</translation>
    </message>
    <message>
        <source>Plus de place sur le disque</source>
        <translation>Geen ruimte meer op de schijf</translation>
    </message>
    <message>
        <source>Écriture interrompue sans raison donnée par le système</source>
        <translation>Schrijven afgebroken zonder dat het systeem een reden gaf</translation>
    </message>
</context>
<context>
    <name>pelko::base::Updater</name>
    <message>
        <source>Tu es à jour</source>
        <translation>Je bent bij</translation>
    </message>
    <message>
        <source>pelko %1 est la dernière version.</source>
        <translation>pelko %1 is de nieuwste versie.</translation>
    </message>
    <message>
        <source>La mise à jour n’a pas pu s’installer</source>
        <translation>De update kon niet worden geïnstalleerd</translation>
    </message>
    <message>
        <source>pelko reste dans sa version actuelle. Je réessaierai à la prochaine vérification.</source>
        <translation>pelko blijft op de huidige versie. Ik probeer het bij de volgende controle opnieuw.</translation>
    </message>
    <message>
        <source>Je n’ai pas pu vérifier les mises à jour</source>
        <translation>Ik kon niet op updates controleren</translation>
    </message>
    <message>
        <source>Vérifie ta connexion à Internet, puis réessaie.</source>
        <translation>Controleer je internetverbinding en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::AccuracyCard</name>
    <message>
        <source>Le pelko apprend de toi</source>
        <translation>pelko leert van jou</translation>
    </message>
    <message>
        <source>Surestime</source>
        <translation>Overschat</translation>
    </message>
    <message>
        <source>Sous-estime</source>
        <translation>Onderschat</translation>
    </message>
    <message>
        <source>vise juste</source>
        <translation>zit goed</translation>
    </message>
    <message>
        <source>Écart moyen entre ma note et la tienne, sur tes corrections et tes Bof / Utile / Pépite</source>
        <translation>Gemiddeld verschil tussen mijn cijfer en het jouwe, over je correcties en je Matig / Nuttig / Pareltje</translation>
    </message>
    <message numerus="yes">
        <source>d’écart avec tes notes, sur %n sujets</source>
        <translation>
            <numerusform>verschil met jouw cijfers, over %n onderwerp</numerusform>
            <numerusform>verschil met jouw cijfers, over %n onderwerpen</numerusform>
        </translation>
    </message>
    <message>
        <source>Par rapport à %1&#xa0;: %2</source>
        <translation>Vergeleken met %1: %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::DomainTimeCard</name>
    <message>
        <source>Le remplacer ›</source>
        <translation>Vervangen ›</translation>
    </message>
    <message>
        <source> réglé à %1, aucun sujet traité sur la période.</source>
        <translation> ingesteld op %1, geen onderwerp behandeld in de periode.</translation>
    </message>
    <message>
        <source>Rien de gardé sur la période.</source>
        <translation>Niets bewaard in de periode.</translation>
    </message>
    <message>
        <source>Tes domaines&#xa0;: prévu et réel</source>
        <translation>Jouw vakgebieden: gepland en werkelijk</translation>
    </message>
    <message>
        <source>1 case = 1 h · trait&#xa0;: prévu</source>
        <translation>1 vakje = 1 u · streep: gepland</translation>
    </message>
    <message>
        <source>1 case = %1 h · trait&#xa0;: prévu</source>
        <translation>1 vakje = %1 u · streep: gepland</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2 sur %3</source>
        <translation>%1: %2 van %3</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::GemsCard</name>
    <message>
        <source>Tout voir dans la Bibliothèque ›</source>
        <translation>Alles bekijken in de Bibliotheek ›</translation>
    </message>
    <message>
        <source>Tes pépites</source>
        <translation>Jouw pareltjes</translation>
    </message>
    <message>
        <source>adopté dans %1</source>
        <translation>overgenomen in %1</translation>
    </message>
    <message>
        <source>%1 sur la période</source>
        <translation>%1 in de periode</translation>
    </message>
    <message>
        <source>Tes pépites · %1</source>
        <translation>Jouw pareltjes · %1</translation>
    </message>
    <message>
        <source>★ Pépite</source>
        <translation>★ Pareltje</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::RegularityCard</name>
    <message>
        <source>Régularité</source>
        <translation>Regelmaat</translation>
    </message>
    <message>
        <source>autres jours</source>
        <translation>andere dagen</translation>
    </message>
    <message>
        <source>/ sem.</source>
        <translation>/ week</translation>
    </message>
    <message numerus="yes">
        <source>%n semaines</source>
        <translation>
            <numerusform>%n week</numerusform>
            <numerusform>%n weken</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::ReportCard</name>
    <message>
        <source>ÇA MONTE</source>
        <translation>IN OPKOMST</translation>
    </message>
    <message>
        <source>À SURVEILLER</source>
        <translation>IN DE GATEN HOUDEN</translation>
    </message>
    <message>
        <source>Rien de marquant cette période.</source>
        <translation>Niets opvallends deze periode.</translation>
    </message>
    <message>
        <source>Rien à signaler.</source>
        <translation>Niets te melden.</translation>
    </message>
    <message>
        <source>Part de tes décisions qui suivent ma note&#xa0;: gardé à 6 et plus, écarté en dessous.</source>
        <translation>Aandeel van je beslissingen dat mijn cijfer volgt: bewaard vanaf 6, opzijgelegd daaronder.</translation>
    </message>
    <message>
        <source>Marque «&#xa0;Pépite&#xa0;» les sujets qui valaient vraiment le coup, dans la Bibliothèque&#xa0;: ils apparaîtront ici.</source>
        <translation>Markeer in de Bibliotheek de onderwerpen die het echt waard waren als ‘Pareltje’: ze verschijnen dan hier.</translation>
    </message>
    <message>
        <source>d’affilée. Un pétale par jour&#xa0;: sa longueur = ton temps moyen ce jour-là, sur 4 semaines.</source>
        <translation>op rij. Eén blaadje per dag: de lengte = je gemiddelde tijd op die dag, over 4 weken.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::ReportPending</name>
    <message>
        <source>Ton premier bilan arrive bientôt.</source>
        <translation>Je eerste balans komt binnenkort.</translation>
    </message>
    <message>
        <source>Voir un bilan d’exemple</source>
        <translation>Een voorbeeldbalans bekijken</translation>
    </message>
    <message numerus="yes">
        <source>Il me faut au moins %n sujets faits pour te dire quelque chose de juste.</source>
        <translation>
            <numerusform>Ik heb minstens %n gedaan onderwerp nodig om je iets zinnigs te vertellen.</numerusform>
            <numerusform>Ik heb minstens %n gedane onderwerpen nodig om je iets zinnigs te vertellen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets faits sur %1</source>
        <translation>
            <numerusform>%n van %1 onderwerpen gedaan</numerusform>
            <numerusform>%n van %1 onderwerpen gedaan</numerusform>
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
        <translation>Gekozen</translation>
    </message>
</context>
<context>
    <name>pelko::share::ProjectChips</name>
    <message>
        <source>Pour quel projet&#xa0;?</source>
        <translation>Voor welk project?</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareCommandLine</name>
    <message>
        <source>Il manque le titre après --title.</source>
        <translation>De titel ontbreekt na --title.</translation>
    </message>
    <message>
        <source>Option inconnue&#xa0;: %1</source>
        <translation>Onbekende optie: %1</translation>
    </message>
    <message>
        <source>Utilisation&#xa0;: pelko-share [--title TITRE] LIEN|FICHIER|TEXTE…
Garde une page, un fichier ou un texte pour la prochaine fouille de pelko.
Un texte peut aussi arriver sur l’entrée standard&#xa0;: echo &quot;…&quot; | pelko-share

  --title TITRE   le titre de ce que tu partages
  -h, --help      affiche cette aide
</source>
        <translation>Gebruik: pelko-share [--title TITEL] LINK|BESTAND|TEKST…
Bewaart een pagina, een bestand of een tekst voor de volgende zoektocht van pelko.
Een tekst kan ook via standaardinvoer komen: echo &quot;…&quot; | pelko-share

  --title TITEL   de titel van wat je deelt
  -h, --help      toont deze hulp
</translation>
    </message>
    <message>
        <source>%1 est un dossier&#xa0;: je ne partage que des liens, des fichiers et du texte.</source>
        <translation>%1 is een map: ik deel alleen links, bestanden en tekst.</translation>
    </message>
    <message>
        <source>%1 n’est pas un fichier ordinaire&#xa0;: je ne le lis pas et ne le partage pas.</source>
        <translation>%1 is geen gewoon bestand: ik lees het niet en deel het niet.</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareModel</name>
    <message>
        <source>Je n’ai pas pu le transmettre à pelko. Ouvre pelko une fois, puis réessaie.</source>
        <translation>Ik kon het niet aan pelko doorgeven. Open pelko één keer en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>Ton disque est plein&#xa0;: je n’ai pas pu le garder pour pelko. Libère un peu de place, puis réessaie.</source>
        <translation>Je schijf is vol: ik kon het niet voor pelko bewaren. Maak wat ruimte vrij en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>C’est trop long pour pelko (plus de 8 Mo)&#xa0;: raccourcis ton pourquoi, puis réessaie.</source>
        <translation>Dat is te lang voor pelko (meer dan 8 MB): maak je waarom korter en probeer het dan opnieuw.</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareSheet</name>
    <message>
        <source>pelko — À étudier à la prochaine fouille</source>
        <translation>pelko — Te bestuderen bij de volgende zoektocht</translation>
    </message>
    <message>
        <source>À étudier à la prochaine fouille</source>
        <translation>Te bestuderen bij de volgende zoektocht</translation>
    </message>
    <message>
        <source>J’ai aussi le texte de la page, tel que tu le vois.</source>
        <translation>Ik heb ook de tekst van de pagina, zoals jij hem ziet.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Dépose ici un lien, un fichier ou un texte.</source>
        <translation>Sleep hier een link, een bestand of een tekst naartoe.</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)&#xa0;: ce que tu veux en tirer</source>
        <translation>Waarom? (optioneel): wat je eruit wilt halen</translation>
    </message>
</context>
<context>
    <name>pelko::share::StandardInput</name>
    <message>
        <source>Le texte reçu sur l’entrée standard dépasse %1 Mo&#xa0;: je ne le partage pas.</source>
        <translation>De tekst op standaardinvoer is groter dan %1 MB: ik deel hem niet.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::NextSearchPanel</name>
    <message>
        <source>Prochaine fouille</source>
        <translation>Volgende zoektocht</translation>
    </message>
    <message>
        <source>Changer les jours et l’heure</source>
        <translation>Dagen en tijd wijzigen</translation>
    </message>
    <message>
        <source>Ce que je fouille</source>
        <translation>Wat ik doorzoek</translation>
    </message>
    <message>
        <source>Ton territoire ›</source>
        <translation>Jouw terrein ›</translation>
    </message>
    <message>
        <source>Tout étudier maintenant</source>
        <translation>Alles nu bestuderen</translation>
    </message>
    <message>
        <source>Colle un lien ou tape une idée…</source>
        <translation>Plak een link of typ een idee…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Rien en attente.</source>
        <translation>Niets wacht.</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>FOUILLE EN COURS</source>
        <translation>ZOEKTOCHT BEZIG</translation>
    </message>
    <message>
        <source>PROCHAINE FOUILLE</source>
        <translation>VOLGENDE ZOEKTOCHT</translation>
    </message>
    <message>
        <source>En cours…</source>
        <translation>Bezig…</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Nu zoeken</translation>
    </message>
    <message>
        <source>Ce que tu m’as confié · %1</source>
        <translation>Wat je me hebt toevertrouwd · %1</translation>
    </message>
    <message>
        <source>Tes apps</source>
        <translation>Jouw apps</translation>
    </message>
    <message>
        <source>Choisir les apps et les outils dont je tiens compte</source>
        <translation>De apps en tools kiezen waar ik rekening mee houd</translation>
    </message>
    <message>
        <source>Rayon</source>
        <translation>Straal</translation>
    </message>
    <message>
        <source>clique pour écarter</source>
        <translation>klik om uit te sluiten</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances</source>
        <translation>
            <numerusform>%n afhankelijkheid</numerusform>
            <numerusform>%n afhankelijkheden</numerusform>
        </translation>
    </message>
    <message>
        <source>Un lien, un fichier ou une idée à creuser&#xa0;: ajoute-le ici, avec &lt;b&gt;%1&lt;/b&gt; ou depuis l’icône de pelko. Je l’étudierai à cette fouille.</source>
        <translation>Een link, een bestand of een idee om uit te zoeken: voeg het hier toe, met &lt;b&gt;%1&lt;/b&gt; of via het pelko-pictogram. Ik bestudeer het bij deze zoektocht.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::PendingRow</name>
    <message>
        <source>Étudier</source>
        <translation>Bestuderen</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>L’étudier maintenant, sans attendre la fouille</source>
        <translation>Nu bestuderen, zonder op de zoektocht te wachten</translation>
    </message>
    <message>
        <source>Sans projet</source>
        <translation>Zonder project</translation>
    </message>
    <message>
        <source>+ Ajouter un pourquoi</source>
        <translation>+ Een waarom toevoegen</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? ce que tu veux en tirer</source>
        <translation>Waarom? wat je eruit wilt halen</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::ScheduleEditor</name>
    <message>
        <source>Passages du pelko</source>
        <translation>Rondes van pelko</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Heure de la fouille</source>
        <translation>Tijd van de zoektocht</translation>
    </message>
</context>
<context>
    <name>pelko::ui::capture::MenuBarPanel</name>
    <message>
        <source>  Ajouter un sujet</source>
        <translation>  Een onderwerp toevoegen</translation>
    </message>
    <message>
        <source>Ouvrir pelko</source>
        <translation>pelko openen</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Un lien vient d’être copié</source>
        <translation>Er is net een link gekopieerd</translation>
    </message>
    <message>
        <source>pelko ne le lit que si tu le colles</source>
        <translation>pelko leest hem alleen als je hem plakt</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Colle, glisse ou tape une idée…</source>
        <translation>Plak, sleep of typ een idee…</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Je l’étudie à la prochaine fouille.</source>
        <translation>Ik bestudeer het bij de volgende zoektocht.</translation>
    </message>
    <message>
        <source>Étudier maintenant</source>
        <translation>Nu bestuderen</translation>
    </message>
    <message>
        <source>Aucun projet</source>
        <translation>Geen project</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)&#xa0;: ce que tu veux en tirer</source>
        <translation>Waarom? (optioneel): wat je eruit wilt halen</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;?</source>
        <translation>Waarom?</translation>
    </message>
    <message>
        <source>Ajouté&#xa0;: %1</source>
        <translation>Toegevoegd: %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AddToolPopover</name>
    <message>
        <source>Un outil que tu utilises</source>
        <translation>Een tool die je gebruikt</translation>
    </message>
    <message>
        <source>Canva, Notion, Miro…</source>
        <translation>Canva, Notion, Miro…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Même s’il n’est pas installé&#xa0;: un site, une app web…</source>
        <translation>Ook als hij niet geïnstalleerd is: een site, een webapp…</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AgentSetupTile</name>
    <message>
        <source>Installer</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>Autoriser pelko</source>
        <translation>pelko toestaan</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Rouvrir la page</source>
        <translation>Pagina opnieuw openen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Copier les commandes</source>
        <translation>Commando’s kopiëren</translation>
    </message>
    <message>
        <source>En attente…</source>
        <translation>Wachten…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Ingelogd</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AppsGrid</name>
    <message>
        <source>Tes apps et outils</source>
        <translation>Jouw apps en tools</translation>
    </message>
    <message>
        <source>Le retirer</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Ajouter un outil</source>
        <translation>Een tool toevoegen</translation>
    </message>
    <message>
        <source>Le reprendre</source>
        <translation>Terugnemen</translation>
    </message>
    <message>
        <source>L’écarter</source>
        <translation>Uitsluiten</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefPending</name>
    <message>
        <source>Je n’ai pas pu écrire la fiche.</source>
        <translation>Ik kon de fiche niet schrijven.</translation>
    </message>
    <message>
        <source>Les sources n’ont pas répondu, ou ton IA non plus.</source>
        <translation>De bronnen antwoordden niet, en je AI ook niet.</translation>
    </message>
    <message>
        <source>J’écris la fiche de lecture…</source>
        <translation>Ik schrijf de leesfiche…</translation>
    </message>
    <message>
        <source>Je relis les sources · environ une minute</source>
        <translation>Ik lees de bronnen opnieuw · ongeveer een minuut</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefReading</name>
    <message>
        <source>SUR CETTE FICHE</source>
        <translation>OP DEZE FICHE</translation>
    </message>
    <message>
        <source>%1 de lecture</source>
        <translation>%1 lezen</translation>
    </message>
    <message numerus="yes">
        <source>%n sources relues</source>
        <translation>
            <numerusform>%n bron nagelezen</numerusform>
            <numerusform>%n bronnen nagelezen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefView</name>
    <message>
        <source>L’essentiel</source>
        <translation>De kern</translation>
    </message>
    <message>
        <source>Le détail</source>
        <translation>De details</translation>
    </message>
    <message>
        <source>Pour %1</source>
        <translation>Voor %1</translation>
    </message>
    <message>
        <source>Pour toi</source>
        <translation>Voor jou</translation>
    </message>
    <message>
        <source>Ce qui reste flou</source>
        <translation>Wat nog vaag is</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Bronnen</translation>
    </message>
    <message>
        <source>Fiche de lecture · %1</source>
        <translation>Leesfiche · %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sources relues</source>
        <translation>
            <numerusform>%n bron nagelezen</numerusform>
            <numerusform>%n bronnen nagelezen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CorrectionEditor</name>
    <message>
        <source>TA NOTE</source>
        <translation>JOUW CIJFER</translation>
    </message>
    <message>
        <source>Ou dis-le avec tes mots…</source>
        <translation>Of zeg het in je eigen woorden…</translation>
    </message>
    <message>
        <source>Retirer ma note</source>
        <translation>Mijn cijfer verwijderen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Combien ça vaut pour toi&#xa0;?</source>
        <translation>Hoeveel is het jou waard?</translation>
    </message>
    <message>
        <source>Le pelko a mis %1. Ta note ne change rien à ce sujet-ci&#xa0;: elle lui apprend à mieux noter les prochains.</source>
        <translation>pelko gaf %1. Jouw cijfer verandert niets aan dit onderwerp: het leert hem de volgende beter te beoordelen.</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)</source>
        <translation>Waarom? (optioneel)</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CriteriaRow</name>
    <message>
        <source>Pourquoi cette note</source>
        <translation>Waarom dit cijfer</translation>
    </message>
    <message>
        <source>Impact</source>
        <translation>Impact</translation>
    </message>
    <message>
        <source>Utilisable</source>
        <translation>Bruikbaar</translation>
    </message>
    <message>
        <source>Nouveauté</source>
        <translation>Nieuwheid</translation>
    </message>
    <message>
        <source>Fiabilité</source>
        <translation>Betrouwbaarheid</translation>
    </message>
    <message>
        <source>Donne ta propre note&#xa0;: le pelko en tient compte aux prochaines fouilles</source>
        <translation>Geef je eigen cijfer: pelko houdt er bij de volgende zoektochten rekening mee</translation>
    </message>
    <message>
        <source>Ta note&#xa0;: %1</source>
        <translation>Jouw cijfer: %1</translation>
    </message>
    <message>
        <source>Pas d’accord&#xa0;?</source>
        <translation>Niet mee eens?</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CriterionGauge</name>
    <message>
        <source>%1 %2 sur 5</source>
        <translation>%1 %2 van 5</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::DeepenButton</name>
    <message>
        <source>Copié · colle-le avec %1</source>
        <translation>Gekopieerd · plak het met %1</translation>
    </message>
    <message>
        <source>Approfondir avec Claude</source>
        <translation>Verdiepen met Claude</translation>
    </message>
    <message>
        <source>Approfondir avec ChatGPT</source>
        <translation>Verdiepen met ChatGPT</translation>
    </message>
    <message>
        <source>Lancer dans Claude Code</source>
        <translation>Starten in Claude Code</translation>
    </message>
    <message>
        <source>Lancer dans Codex</source>
        <translation>Starten in Codex</translation>
    </message>
    <message>
        <source>Ouvre le terminal dans le dossier du projet.</source>
        <translation>Opent de terminal in de projectmap.</translation>
    </message>
    <message>
        <source>le terminal ne répond pas.</source>
        <translation>de terminal antwoordt niet.</translation>
    </message>
    <message>
        <source>ce dossier est fermé dans ton territoire.</source>
        <translation>deze map is afgesloten in jouw terrein.</translation>
    </message>
    <message>
        <source>le terminal choisi est introuvable.</source>
        <translation>de gekozen terminal is niet te vinden.</translation>
    </message>
    <message>
        <source>Lancement impossible</source>
        <translation>Starten niet mogelijk</translation>
    </message>
    <message>
        <source>Aucun navigateur ne s’est ouvert</source>
        <translation>Er ging geen browser open</translation>
    </message>
    <message>
        <source>Le sujet est copié. Ouvre %1 dans ton navigateur, puis colle-le avec %2.</source>
        <translation>Het onderwerp is gekopieerd. Open %1 in je browser en plak het met %2.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copie le sujet et ouvre une conversation&#xa0;: colle-le, rien ne part sans toi.</source>
        <translation>Kopieert het onderwerp en opent een gesprek: plak het, er gaat niets weg zonder jou.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::KeyedButton</name>
    <message>
        <source>Touche %1</source>
        <translation>Toets %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::ScoreChip</name>
    <message>
        <source>La note du pelko</source>
        <translation>Het cijfer van pelko</translation>
    </message>
    <message>
        <source>%1 sur 10</source>
        <translation>%1 van 10</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::SiteChip</name>
    <message>
        <source>Sur mon réseau (chez moi, au bureau)</source>
        <translation>Op mijn netwerk (thuis, op kantoor)</translation>
    </message>
    <message>
        <source>· sur ton réseau</source>
        <translation>· op je netwerk</translation>
    </message>
    <message>
        <source>Retirer %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>je regarde…</source>
        <translation>ik kijk…</translation>
    </message>
    <message>
        <source>· je lis ses nouveautés</source>
        <translation>· ik lees het nieuws ervan</translation>
    </message>
    <message>
        <source>· je cherche dedans</source>
        <translation>· ik zoek erin</translation>
    </message>
    <message>
        <source>· injoignable, je réessaie à la prochaine fouille</source>
        <translation>· onbereikbaar, ik probeer het bij de volgende zoektocht opnieuw</translation>
    </message>
    <message>
        <source>· je regarde à la prochaine fouille</source>
        <translation>· ik kijk bij de volgende zoektocht</translation>
    </message>
    <message>
        <source>Je n’ai pas pu joindre ce site pour trouver ses nouveautés&#xa0;: je réessaie à la prochaine fouille.</source>
        <translation>Ik kon deze site niet bereiken om zijn nieuws te vinden: ik probeer het bij de volgende zoektocht opnieuw.</translation>
    </message>
    <message>
        <source>Ce site publie ses nouveautés&#xa0;: je les lis toutes à chaque fouille, sans passer par ton IA.</source>
        <translation>Deze site publiceert zijn nieuws: ik lees het allemaal bij elke zoektocht, zonder via je AI te gaan.</translation>
    </message>
    <message>
        <source>Ce site ne publie pas ses nouveautés&#xa0;: ton IA cherche dedans en premier.</source>
        <translation>Deze site publiceert zijn nieuws niet: je AI zoekt er eerst in.</translation>
    </message>
    <message>
        <source>Sur ton réseau&#xa0;: je le lis même s’il n’est pas sur internet.</source>
        <translation>Op je netwerk: ik lees het, ook al staat het niet op internet.</translation>
    </message>
    <message>
        <source>Il est chez toi ou au bureau&#xa0;? Dis-le-moi d’un clic droit&#xa0;: «&#xa0;Sur mon réseau&#xa0;».</source>
        <translation>Staat het thuis of op kantoor? Zeg het me met een rechterklik: ‘Op mijn netwerk’.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TopicHeader</name>
    <message>
        <source>Titre et description seulement</source>
        <translation>Alleen titel en beschrijving</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TopicInspector</name>
    <message>
        <source>Pourquoi pour toi</source>
        <translation>Waarom voor jou</translation>
    </message>
    <message>
        <source>Premier pas</source>
        <translation>Eerste stap</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TriageCard</name>
    <message>
        <source>Pourquoi pour toi</source>
        <translation>Waarom voor jou</translation>
    </message>
    <message>
        <source>Premier pas</source>
        <translation>Eerste stap</translation>
    </message>
    <message>
        <source>En détail</source>
        <translation>In detail</translation>
    </message>
    <message>
        <source>Ce que ça change</source>
        <translation>Wat het verandert</translation>
    </message>
    <message>
        <source>Effort et risques</source>
        <translation>Moeite en risico’s</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Bronnen</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TriageHint</name>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Premier tri</source>
        <translation>Eerste sortering</translation>
    </message>
    <message>
        <source>Noté&#xa0;: </source>
        <translation>Genoteerd: </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TrustLine</name>
    <message>
        <source>J’envoie à %1 seulement ça&#xa0;: le fichier de dépendances de chaque projet, le nom de tes apps, tes sujets, tes sites et tes notes. Rien d’autre de ton ordi.</source>
        <translation>Ik stuur %1 alleen dit: het afhankelijkhedenbestand van elk project, de namen van je apps, je onderwerpen, je sites en je notities. Verder niets van je computer.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TrustedSitesRow</name>
    <message>
        <source>Tes sites de référence</source>
        <translation>Jouw vaste sites</translation>
    </message>
    <message>
        <source>Je les regarde en premier à chaque fouille, puis j’élargis au reste du web.</source>
        <translation>Ik kijk er bij elke zoektocht eerst naar en verbreed daarna naar de rest van het web.</translation>
    </message>
    <message>
        <source>Un site que tu lis souvent…</source>
        <translation>Een site die je vaak leest…</translation>
    </message>
    <message>
        <source>Un site que tu lis souvent</source>
        <translation>Een site die je vaak leest</translation>
    </message>
    <message>
        <source>Ce site est déjà dans ta liste</source>
        <translation>Deze site staat al in je lijst</translation>
    </message>
    <message>
        <source>%1 ajouté&#xa0;: %2</source>
        <translation>%1 toegevoegd: %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::feedback::FeedbackForm</name>
    <message>
        <source>Retirer l’image</source>
        <translation>Afbeelding verwijderen</translation>
    </message>
    <message>
        <source>Envoyer un retour</source>
        <translation>Feedback sturen</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Sujet du retour</source>
        <translation>Onderwerp van de feedback</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Capturer pelko</source>
        <translation>pelko vastleggen</translation>
    </message>
    <message>
        <source>Ajouter des images…</source>
        <translation>Afbeeldingen toevoegen…</translation>
    </message>
    <message>
        <source>Joindre la version de pelko, du système et l’IA utilisée</source>
        <translation>De versies van pelko en het systeem, en de gebruikte AI bijvoegen</translation>
    </message>
    <message>
        <source>Aucun sujet, aucun fichier.</source>
        <translation>Geen onderwerp, geen bestand.</translation>
    </message>
    <message>
        <source>Envoyer avec</source>
        <translation>Versturen met</translation>
    </message>
    <message>
        <source>Messagerie</source>
        <translation>Mailapp</translation>
    </message>
    <message>
        <source>Préparer l’e-mail</source>
        <translation>De e-mail voorbereiden</translation>
    </message>
    <message>
        <source>Joindre des images</source>
        <translation>Afbeeldingen bijvoegen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic *.avif)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic *.avif)</translation>
    </message>
    <message>
        <source>Joindre</source>
        <translation>Bijvoegen</translation>
    </message>
    <message>
        <source>Préparer l’e-mail (%1)</source>
        <translation>De e-mail voorbereiden (%1)</translation>
    </message>
    <message>
        <source>Ce qui marche, ce qui coince, ce qui manque&#xa0;: tout aide. Le message s’ouvre prêt, tu l’envoies toi-même.</source>
        <translation>Wat werkt, wat hapert, wat ontbreekt: alles helpt. Het bericht opent kant-en-klaar, je verstuurt het zelf.</translation>
    </message>
    <message>
        <source>Ou glisse des images ici. «&#xa0;Capturer pelko&#xa0;» joint la fenêtre de pelko telle qu’elle était à l’ouverture de ce formulaire.</source>
        <translation>Of sleep hier afbeeldingen naartoe. ‘pelko vastleggen’ voegt het pelko-venster toe zoals het was toen dit formulier openging.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::inbox::DecisionGhost</name>
    <message>
        <source>Gardé · Programme</source>
        <translation>Bewaard · Programma</translation>
    </message>
    <message>
        <source>Plus tard · Réserve</source>
        <translation>Later · Reserve</translation>
    </message>
    <message>
        <source>Écarté</source>
        <translation>Opzijgelegd</translation>
    </message>
</context>
<context>
    <name>pelko::ui::inbox::TriageBar</name>
    <message>
        <source>Touche %1</source>
        <translation>Toets %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::MainWindow</name>
    <message>
        <source>Période</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>Een onderwerp toevoegen</translation>
    </message>
    <message>
        <source>Ajouter un sujet (%1)</source>
        <translation>Een onderwerp toevoegen (%1)</translation>
    </message>
    <message>
        <source>Carte agrandie</source>
        <translation>Kaart vergroot</translation>
    </message>
    <message>
        <source>Carte réduite</source>
        <translation>Kaart verkleind</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::SearchField</name>
    <message>
        <source>Rechercher</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Effacer la recherche</source>
        <translation>Zoekopdracht wissen</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::SearchResults</name>
    <message>
        <source>Résultats de la recherche</source>
        <translation>Zoekresultaten</translation>
    </message>
    <message>
        <source>Ni dans la pile, ni au programme, ni en réserve, ni dans la bibliothèque.</source>
        <translation>Niet op de stapel, niet in het programma, niet in de reserve en niet in de bibliotheek.</translation>
    </message>
    <message>
        <source>Effacer la recherche</source>
        <translation>Zoekopdracht wissen</translation>
    </message>
    <message>
        <source>Aucun sujet pour «&#xa0;%1&#xa0;».</source>
        <translation>Geen onderwerp voor ‘%1’.</translation>
    </message>
    <message>
        <source>Ajouter «&#xa0;%1&#xa0;» à fouiller</source>
        <translation>‘%1’ toevoegen om te zoeken</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets trouvés</source>
        <translation>
            <numerusform>%n onderwerp gevonden</numerusform>
            <numerusform>%n onderwerpen gevonden</numerusform>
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
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::Sidebar</name>
    <message>
        <source>Rubriques</source>
        <translation>Rubrieken</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Réglages (%1)</source>
        <translation>Instellingen (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n onderwerp om te sorteren</numerusform>
            <numerusform>%n onderwerpen om te sorteren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets au programme</source>
        <translation>
            <numerusform>%n onderwerp gepland</numerusform>
            <numerusform>%n onderwerpen gepland</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets en réserve</source>
        <translation>
            <numerusform>%n onderwerp in reserve</numerusform>
            <numerusform>%n onderwerpen in reserve</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets faits</source>
        <translation>
            <numerusform>%n onderwerp gedaan</numerusform>
            <numerusform>%n onderwerpen gedaan</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::WeekRing</name>
    <message>
        <source>%1 % de la semaine</source>
        <translation>%1 % van de week</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::WeekTile</name>
    <message>
        <source>Ta semaine</source>
        <translation>Jouw week</translation>
    </message>
    <message>
        <source>Fouille en cours</source>
        <translation>Zoektocht bezig</translation>
    </message>
    <message>
        <source>Prochaine fouille</source>
        <translation>Volgende zoektocht</translation>
    </message>
    <message>
        <source>Ta semaine&#xa0;: %1, %2</source>
        <translation>Jouw week: %1, %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::ActionCapsule</name>
    <message>
        <source>Touche %1</source>
        <translation>Toets %1</translation>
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
        <translation>%1 gelezen</translation>
    </message>
    <message>
        <source>%1 prévues</source>
        <translation>%1 gepland</translation>
    </message>
    <message>
        <source>%1 libres</source>
        <translation>%1 vrij</translation>
    </message>
    <message>
        <source>sur %1</source>
        <translation>van %1</translation>
    </message>
    <message numerus="yes">
        <source> · %n passent à la semaine prochaine</source>
        <translation>
            <numerusform> · %n schuift naar volgende week</numerusform>
            <numerusform> · %n schuiven naar volgende week</numerusform>
        </translation>
    </message>
    <message>
        <source>Budget de la semaine</source>
        <translation>Weekbudget</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::ProgramTimeline</name>
    <message>
        <source>Fin du programme · %1 de marge</source>
        <translation>Einde van het programma · %1 speling</translation>
    </message>
    <message>
        <source>SEMAINE PROCHAINE</source>
        <translation>VOLGENDE WEEK</translation>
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
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Accent</translation>
    </message>
    <message>
        <source>La couleur des priorités et de l’action principale. Les galeries se recomposent pour ne jamais s’y confondre.</source>
        <translation>De kleur van de prioriteiten en van de hoofdactie. De galerijen schikken zich zo dat ze er nooit mee samenvallen.</translation>
    </message>
    <message>
        <source>Langue du système</source>
        <translation>Systeemtaal</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Celle de l’interface et des résumés que j’écris. Les sujets gardent la langue de leur source.</source>
        <translation>Die van de interface en van de samenvattingen die ik schrijf. Onderwerpen houden de taal van hun bron.</translation>
    </message>
    <message>
        <source>pelko doit redémarrer pour changer de langue.</source>
        <translation>pelko moet opnieuw starten om van taal te wisselen.</translation>
    </message>
    <message>
        <source>Redémarrer</source>
        <translation>Opnieuw starten</translation>
    </message>
    <message>
        <source>pelko n’a pas pu redémarrer. Quitte-le et rouvre-le pour changer de langue.</source>
        <translation>pelko kon niet opnieuw starten. Sluit het af en open het opnieuw om van taal te wisselen.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::CapturePane</name>
    <message>
        <source>Rétablir</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Ouvre la capture depuis n’importe quelle app. Change-le s’il entre en conflit avec une autre app.</source>
        <translation>Opent het vastleggen vanuit elke app. Wijzig het als het botst met een andere app.</translation>
    </message>
    <message>
        <source>Raccourci de capture</source>
        <translation>Sneltoets voor vastleggen</translation>
    </message>
    <message>
        <source>Lien copié</source>
        <translation>Gekopieerde link</translation>
    </message>
    <message>
        <source>Quand tu viens de copier un lien, la capture te le propose en tête. Pour la page ouverte dans ton navigateur, copie son adresse (Ctrl+L puis Ctrl+C) avant d’ouvrir la capture.</source>
        <translation>Als je net een link hebt gekopieerd, stelt het vastleggen die bovenaan voor. Voor de pagina die open staat in je browser: kopieer het adres (Ctrl+L en dan Ctrl+C) voordat je het vastleggen opent.</translation>
    </message>
    <message>
        <source>Indisponible sous Wayland&#xa0;: aucune app ne peut y écouter un raccourci sur tout le bureau. Ouvre la capture depuis l’icône de pelko.</source>
        <translation>Niet beschikbaar onder Wayland: daar kan geen app naar een sneltoets voor het hele bureaublad luisteren. Open het vastleggen via het pelko-pictogram.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::LaunchPane</name>
    <message>
        <source>IA</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>Celle qui fouille et juge pour toi, avec ton abonnement. Ce que je lui envoie ne change pas.</source>
        <translation>Degene die voor je zoekt en beoordeelt, met je abonnement. Wat ik hem stuur, verandert niet.</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Ouvrir pelko au démarrage de ton ordi</source>
        <translation>pelko openen bij het opstarten van je computer</translation>
    </message>
    <message>
        <source>Il fouille à l’heure prévue sans que tu aies à l’ouvrir.</source>
        <translation>Hij zoekt op het geplande tijdstip zonder dat je hem hoeft te openen.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Envoyer un retour…</source>
        <translation>Feedback sturen…</translation>
    </message>
    <message>
        <source>Un problème, une idée</source>
        <translation>Een probleem, een idee</translation>
    </message>
    <message>
        <source>Ton logiciel de messagerie s’ouvre avec le message prêt.</source>
        <translation>Je mailprogramma opent met het bericht klaar.</translation>
    </message>
    <message>
        <source>«&#xa0;Lancer dans %1&#xa0;» ouvre ce terminal dans le dossier du projet.</source>
        <translation>‘Starten in %1’ opent deze terminal in de projectmap.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::NotificationsPane</name>
    <message>
        <source>Lundi</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Mardi</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Mercredi</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Jeudi</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Vendredi</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Samedi</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Dimanche</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>Autoriser</source>
        <translation>Toestaan</translation>
    </message>
    <message>
        <source>Notifications de pelko</source>
        <translation>Meldingen van pelko</translation>
    </message>
    <message>
        <source>À la fin d’une fouille</source>
        <translation>Aan het einde van een zoektocht</translation>
    </message>
    <message>
        <source>Rappel du programme</source>
        <translation>Herinnering aan het programma</translation>
    </message>
    <message>
        <source>S’il reste des sujets au programme de la semaine.</source>
        <translation>Als er nog onderwerpen in het programma van de week staan.</translation>
    </message>
    <message>
        <source>Jour du rappel</source>
        <translation>Dag van de herinnering</translation>
    </message>
    <message>
        <source>Heure du rappel</source>
        <translation>Tijd van de herinnering</translation>
    </message>
    <message>
        <source>Quand</source>
        <translation>Wanneer</translation>
    </message>
    <message>
        <source>Ton ordi laisse pelko te prévenir.</source>
        <translation>Je computer laat pelko je waarschuwen.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Une seule notification par fouille. Si un sujet urgent sort (faille ou casse qui touche un projet), elle commence par lui. «&#xa0;Seulement si urgent&#xa0;» ne te dérange que dans ce cas.</source>
        <translation>Eén melding per zoektocht. Als er een dringend onderwerp opduikt (een lek of een brekende wijziging die een project raakt), begint ze daarmee. ‘Alleen als het dringend is’ stoort je alleen in dat geval.</translation>
    </message>
    <message>
        <source>Ton ordi attend ta réponse&#xa0;: sans elle, aucune notification ne s’affiche.</source>
        <translation>Je computer wacht op je antwoord: zonder antwoord verschijnt er geen melding.</translation>
    </message>
    <message>
        <source>Refusées sur ton ordi&#xa0;: aucun service de notifications ne répond sur ton bureau.</source>
        <translation>Geweigerd op je computer: er antwoordt geen meldingendienst op je bureaublad.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::SettingsPanel</name>
    <message>
        <source>Réglages</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Fermer (%1)</source>
        <translation>Sluiten (%1)</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::ShortcutRecorder</name>
    <message>
        <source>Tape ton raccourci…</source>
        <translation>Druk je sneltoets in…</translation>
    </message>
    <message>
        <source>%1 est déjà pris par une autre app&#xa0;: ton raccourci reste %2.</source>
        <translation>%1 is al in gebruik door een andere app: je sneltoets blijft %2.</translation>
    </message>
    <message>
        <source>%1 n’existe pas sur ton clavier&#xa0;: ton raccourci reste %2.</source>
        <translation>%1 bestaat niet op je toetsenbord: je sneltoets blijft %2.</translation>
    </message>
    <message>
        <source>Raccourci de capture&#xa0;: %1</source>
        <translation>Sneltoets voor vastleggen: %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::WatchPane</name>
    <message>
        <source>Ton temps</source>
        <translation>Jouw tijd</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 u</translation>
    </message>
    <message>
        <source>Temps de veille par semaine</source>
        <translation>Radartijd per week</translation>
    </message>
    <message>
        <source>10 h</source>
        <translation>10 u</translation>
    </message>
    <message>
        <source>Passages du pelko</source>
        <translation>Rondes van pelko</translation>
    </message>
    <message>
        <source>Jours</source>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Ce qu’il cherche</source>
        <translation>Wat hij zoekt</translation>
    </message>
    <message>
        <source>Ouvrir Ton territoire</source>
        <translation>Jouw terrein openen</translation>
    </message>
    <message>
        <source>Projets, sujets, rayon de fouille</source>
        <translation>Projecten, onderwerpen, zoekstraal</translation>
    </message>
    <message numerus="yes">
        <source>%n projets</source>
        <translation>
            <numerusform>%n project</numerusform>
            <numerusform>%n projecten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets suivis</source>
        <translation>
            <numerusform>%n gevolgd onderwerp</numerusform>
            <numerusform>%n gevolgde onderwerpen</numerusform>
        </translation>
    </message>
    <message>
        <source>Fixe la taille du programme&#xa0;: ce qui dépasse passe à la semaine suivante.</source>
        <translation>Bepaalt de grootte van het programma: wat erboven gaat, schuift naar de volgende week.</translation>
    </message>
    <message>
        <source>Ton ordi doit être allumé&#xa0;; sinon je te propose la fouille au réveil.</source>
        <translation>Je computer moet aan staan; anders stel ik de zoektocht voor als hij wakker wordt.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::AccessCard</name>
    <message>
        <source>Ce qu’il a le droit de lire</source>
        <translation>Wat hij mag lezen</translation>
    </message>
    <message>
        <source>Tout, sauf…</source>
        <translation>Alles, behalve…</translation>
    </message>
    <message>
        <source>Seulement…</source>
        <translation>Alleen…</translation>
    </message>
    <message>
        <source>Rien de fermé pour l’instant.</source>
        <translation>Nog niets afgesloten.</translation>
    </message>
    <message>
        <source>+ Fermer un dossier ou un site</source>
        <translation>+ Een map of een site afsluiten</translation>
    </message>
    <message>
        <source>+ Ajouter un projet</source>
        <translation>+ Een project toevoegen</translation>
    </message>
    <message numerus="yes">
        <source>et %n autres ›</source>
        <translation>
            <numerusform>en nog %n ›</numerusform>
            <numerusform>en nog %n ›</numerusform>
        </translation>
    </message>
    <message>
        <source>Il lit tout ce que tu lui ouvres, sauf&#xa0;:</source>
        <translation>Hij leest alles wat je voor hem openzet, behalve:</translation>
    </message>
    <message>
        <source>Tes projets. Il ne lit que les fichiers de dépendances de leurs dossiers&#xa0;; un projet sans dossier est fouillé d’après sa description.</source>
        <translation>Je projecten. Hij leest alleen de afhankelijkhedenbestanden van hun mappen; een project zonder map wordt doorzocht op basis van de beschrijving.</translation>
    </message>
    <message>
        <source>Aucun dossier&#xa0;: la fouille reste générale.</source>
        <translation>Geen map: de zoektocht blijft algemeen.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::AccessRow</name>
    <message>
        <source>site</source>
        <translation>site</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ClosedPopover</name>
    <message>
        <source>Fermé au pelko</source>
        <translation>Afgesloten voor pelko</translation>
    </message>
    <message>
        <source>Un site ou un mot-clé d’adresse…</source>
        <translation>Een site of een trefwoord uit het adres…</translation>
    </message>
    <message>
        <source>Fermer un site ou un dossier</source>
        <translation>Een site of een map afsluiten</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>Een map kiezen…</translation>
    </message>
    <message>
        <source>Un dossier fermé n’est jamais lu, ni par la fouille ni par les pré-études. Ses sous-dossiers aussi. Un site fermé n’est jamais cité comme source.</source>
        <translation>Een afgesloten map wordt nooit gelezen, niet door de zoektocht en niet door het vooronderzoek. Ook de submappen niet. Een afgesloten site wordt nooit als bron genoemd.</translation>
    </message>
    <message>
        <source>aucune exception</source>
        <translation>geen uitzondering</translation>
    </message>
    <message numerus="yes">
        <source>%n exceptions</source>
        <translation>
            <numerusform>%n uitzondering</numerusform>
            <numerusform>%n uitzonderingen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainEditor</name>
    <message>
        <source>Retirer</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>+ Nouveau domaine</source>
        <translation>+ Nieuw vakgebied</translation>
    </message>
    <message>
        <source>Nouveau domaine</source>
        <translation>Nieuw vakgebied</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainsCard</name>
    <message>
        <source>Tes domaines</source>
        <translation>Jouw vakgebieden</translation>
    </message>
    <message>
        <source>Glisse un sommet pour régler son poids · clique un domaine pour le remplacer</source>
        <translation>Sleep een hoek om het gewicht in te stellen · klik op een vakgebied om het te vervangen</translation>
    </message>
    <message>
        <source>Pourquoi 6 au maximum&#xa0;? Au-delà, chaque domaine pèse trop peu et la fouille se dilue. Les autres restent ici, à un clic.</source>
        <translation>Waarom maximaal 6? Daarboven weegt elk vakgebied te weinig en verwatert de zoektocht. De andere blijven hier, één klik verderop.</translation>
    </message>
    <message>
        <source>Pourquoi 6 au maximum&#xa0;?</source>
        <translation>Waarom maximaal 6?</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainsModel</name>
    <message>
        <source>Agents IA</source>
        <translation>AI-agents</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Swift et SwiftUI</source>
        <translation>Swift en SwiftUI</translation>
    </message>
    <message>
        <source>Design produit</source>
        <translation>Productontwerp</translation>
    </message>
    <message>
        <source>Design systems</source>
        <translation>Designsystemen</translation>
    </message>
    <message>
        <source>Web front</source>
        <translation>Web-frontend</translation>
    </message>
    <message>
        <source>Web perf</source>
        <translation>Webperformance</translation>
    </message>
    <message>
        <source>Sécurité mobile</source>
        <translation>Mobiele beveiliging</translation>
    </message>
    <message>
        <source>Data viz</source>
        <translation>Datavisualisatie</translation>
    </message>
    <message>
        <source>DevOps et CI</source>
        <translation>DevOps en CI</translation>
    </message>
    <message>
        <source>3D et Blender</source>
        <translation>3D en Blender</translation>
    </message>
    <message>
        <source>Expo et React Native</source>
        <translation>Expo en React Native</translation>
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
        <translation>%1 van %2 · het gewicht van elk in de zoektocht</translation>
    </message>
    <message>
        <source>Ajouter un domaine</source>
        <translation>Een vakgebied toevoegen</translation>
    </message>
    <message>
        <source>Remplacer «&#xa0;%1&#xa0;» par</source>
        <translation>‘%1’ vervangen door</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::InterestRadar</name>
    <message>
        <source>+ Ajouter</source>
        <translation>+ Toevoegen</translation>
    </message>
    <message>
        <source>Tes domaines</source>
        <translation>Jouw vakgebieden</translation>
    </message>
    <message>
        <source>%1, poids %2</source>
        <translation>%1, gewicht %2</translation>
    </message>
    <message>
        <source>Ajouter un domaine, place %1 sur %2</source>
        <translation>Een vakgebied toevoegen, plek %1 van %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ProjectEditor</name>
    <message>
        <source>Nom</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Kovalo, ma chaîne YouTube, mon PEA…</source>
        <translation>Kovalo, mijn YouTube-kanaal, mijn beleggingen…</translation>
    </message>
    <message>
        <source>Ce que c’est, en une phrase</source>
        <translation>Wat het is, in één zin</translation>
    </message>
    <message>
        <source>Une appli de budget pour les familles, en Kotlin et Compose.</source>
        <translation>Een budgetapp voor gezinnen, in Kotlin en Compose.</translation>
    </message>
    <message>
        <source>Il s’en sert pour juger ce qui compte pour ce projet, et pour fouiller s’il n’a pas de dossier.</source>
        <translation>Hij gebruikt het om te beoordelen wat voor dit project telt, en om te zoeken als het geen map heeft.</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Facultatif. Il n’y lira que le fichier de dépendances.</source>
        <translation>Optioneel. Hij leest daar alleen het afhankelijkhedenbestand.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>NOUVEAU PROJET</source>
        <translation>NIEUW PROJECT</translation>
    </message>
    <message>
        <source>PROJET</source>
        <translation>PROJECT</translation>
    </message>
    <message>
        <source>Ce que tu suis</source>
        <translation>Wat je volgt</translation>
    </message>
    <message>
        <source>Le dossier du projet. Je lis seulement son fichier de dépendances.</source>
        <translation>De projectmap. Ik lees alleen het afhankelijkhedenbestand.</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Du code, une chaîne, un tableur, un lancement&#xa0;: le pelko fouille pour lui et juge ce qui le fait avancer.</source>
        <translation>Code, een kanaal, een spreadsheet, een lancering: pelko zoekt ervoor en beoordeelt wat het vooruithelpt.</translation>
    </message>
    <message>
        <source>Ce nom est déjà celui d’un de tes projets&#xa0;: ouvre-le dans la liste pour le modifier.</source>
        <translation>Deze naam heeft al een van je projecten: open het in de lijst om het te wijzigen.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ProjectList</name>
    <message>
        <source>Tes projets</source>
        <translation>Jouw projecten</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::RadiusCard</name>
    <message>
        <source>Jusqu’où il fouille</source>
        <translation>Hoe ver hij zoekt</translation>
    </message>
    <message>
        <source>sur ta stack</source>
        <translation>over je stack</translation>
    </message>
    <message>
        <source>sur des outils voisins</source>
        <translation>over verwante tools</translation>
    </message>
    <message>
        <source>des découvertes</source>
        <translation>ontdekkingen</translation>
    </message>
    <message>
        <source>Sur 10 sujets d’une fouille&#xa0;:</source>
        <translation>Van 10 onderwerpen van een zoektocht:</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::RadiusTarget</name>
    <message>
        <source>Rayon de fouille</source>
        <translation>Zoekstraal</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 van %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesCard</name>
    <message>
        <source>Ses réflexes</source>
        <translation>Zijn reflexen</translation>
    </message>
    <message>
        <source>appris tout seul · coupe ceux qui se trompent</source>
        <translation>vanzelf geleerd · zet de foute uit</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesModel</name>
    <message>
        <source>Voir ›</source>
        <translation>Bekijken ›</translation>
    </message>
    <message>
        <source>Les mises à jour de ta stack passent avant les nouveautés.</source>
        <translation>Updates van je stack gaan voor nieuwigheden.</translation>
    </message>
    <message>
        <source>si tu gardes souvent les sujets de tes dépendances</source>
        <translation>als je de onderwerpen van je afhankelijkheden vaak bewaart</translation>
    </message>
    <message>
        <source>Les blogs d’éditeurs plutôt que les agrégateurs.</source>
        <translation>Blogs van makers in plaats van aggregators.</translation>
    </message>
    <message>
        <source>si tu ouvres surtout les sources officielles</source>
        <translation>als je vooral officiële bronnen opent</translation>
    </message>
    <message>
        <source>Les outils de pur confort sont écartés.</source>
        <translation>Pure gemakstools worden opzijgelegd.</translation>
    </message>
    <message>
        <source>Les tutoriels pour débutants.</source>
        <translation>Tutorials voor beginners.</translation>
    </message>
    <message>
        <source>si tu les écartes comme déjà connus</source>
        <translation>als je ze opzijlegt omdat je ze al kent</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ reserve</translation>
    </message>
    <message>
        <source>Les sujets longs attendent un créneau libre.</source>
        <translation>Lange onderwerpen wachten op een vrij gaatje.</translation>
    </message>
    <message>
        <source>si tu reportes souvent ce qui prend plus d’une heure</source>
        <translation>als je vaak uitstelt wat meer dan een uur kost</translation>
    </message>
    <message>
        <source>par exemple</source>
        <translation>bijvoorbeeld</translation>
    </message>
    <message numerus="yes">
        <source>Voir les %n ›</source>
        <translation>
            <numerusform>De reflex bekijken ›</numerusform>
            <numerusform>De %n bekijken ›</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n appris tout seul de tes choix</source>
        <translation>
            <numerusform>%n vanzelf geleerd uit je keuzes</numerusform>
            <numerusform>%n vanzelf geleerd uit je keuzes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n actifs</source>
        <translation>
            <numerusform>%n actief</numerusform>
            <numerusform>%n actief</numerusform>
        </translation>
    </message>
    <message>
        <source>Rien de net pour l’instant&#xa0;: tes choix ne dessinent pas encore de règle.</source>
        <translation>Nog niets duidelijks: je keuzes vormen nog geen regel.</translation>
    </message>
    <message numerus="yes">
        <source>J’apprends de tes tris&#xa0;: %n décisions sur %1. Ils ressembleront à ça&#xa0;:</source>
        <translation>
            <numerusform>Ik leer van je sorteringen: %n van %1 beslissingen. Ze zien er zo uit:</numerusform>
            <numerusform>Ik leer van je sorteringen: %n van %1 beslissingen. Ze zien er zo uit:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>J’apprends de tes tris&#xa0;: %n décisions sur %1.</source>
        <translation>
            <numerusform>Ik leer van je sorteringen: %n van %1 beslissingen.</numerusform>
            <numerusform>Ik leer van je sorteringen: %n van %1 beslissingen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rien d’appris pour l’instant&#xa0;: il me faut %n décisions de tri, tu en es à %1. Je repère ensuite ce que tu gardes, écartes ou reportes, et j’ajuste mes notes. Chaque réflexe arrivera avec ses chiffres, et tu pourras couper ceux qui se trompent. Par exemple&#xa0;:</source>
        <translation>
            <numerusform>Nog niets geleerd: ik heb %n sorteerbeslissingen nodig, je zit op %1. Daarna zie ik wat je bewaart, opzijlegt of uitstelt, en pas ik mijn cijfers aan. Elke reflex komt met zijn cijfers, en je kunt de foute uitzetten. Bijvoorbeeld:</numerusform>
            <numerusform>Nog niets geleerd: ik heb %n sorteerbeslissingen nodig, je zit op %1. Daarna zie ik wat je bewaart, opzijlegt of uitstelt, en pas ik mijn cijfers aan. Elke reflex komt met zijn cijfers, en je kunt de foute uitzetten. Bijvoorbeeld:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Je repars de zéro&#xa0;: les %n réflexes appris disparaissent et je réapprends à partir de tes prochains tris. On ne peut pas revenir en arrière.</source>
        <translation>
            <numerusform>Ik begin opnieuw bij nul: de geleerde reflex verdwijnt en ik leer opnieuw van je volgende sorteringen. Dit kan niet ongedaan worden gemaakt.</numerusform>
            <numerusform>Ik begin opnieuw bij nul: de %n geleerde reflexen verdwijnen en ik leer opnieuw van je volgende sorteringen. Dit kan niet ongedaan worden gemaakt.</numerusform>
        </translation>
    </message>
    <message>
        <source>si tu les marques souvent «&#xa0;Pas pour moi&#xa0;»</source>
        <translation>als je ze vaak als ‘Niets voor mij’ markeert</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesSheet</name>
    <message>
        <source>Ses réflexes</source>
        <translation>Zijn reflexen</translation>
    </message>
    <message>
        <source>Filtrer les réflexes</source>
        <translation>Reflexen filteren</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Actifs</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Coupés</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Tout oublier…</source>
        <translation>Alles vergeten…</translation>
    </message>
    <message>
        <source>Un réflexe coupé n’est plus appliqué, mais reste appris.</source>
        <translation>Een uitgezette reflex wordt niet meer toegepast, maar blijft geleerd.</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Tout oublier</source>
        <translation>Alles vergeten</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Tout oublier&#xa0;?</source>
        <translation>Alles vergeten?</translation>
    </message>
    <message>
        <source>Réflexes montrés</source>
        <translation>Getoonde reflexen</translation>
    </message>
</context>
<context>
    <name>pelko::ui::updates::UpdateCard</name>
    <message>
        <source>Installation…</source>
        <translation>Installeren…</translation>
    </message>
    <message>
        <source>Une nouvelle version est prête.</source>
        <translation>Er staat een nieuwe versie klaar.</translation>
    </message>
    <message>
        <source>Tu peux continuer, je m’en occupe.</source>
        <translation>Je kunt doorgaan, ik regel het.</translation>
    </message>
    <message>
        <source>Prête, pelko se relance en 3 secondes.</source>
        <translation>Klaar, pelko start over 3 seconden opnieuw.</translation>
    </message>
    <message>
        <source>Téléchargement…</source>
        <translation>Downloaden…</translation>
    </message>
    <message>
        <source>Téléchargement… %1 %</source>
        <translation>Downloaden… %1 %</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Nouveautés</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Elle s’installera quand tu quitteras pelko.</source>
        <translation>Ze wordt geïnstalleerd als je pelko afsluit.</translation>
    </message>
    <message>
        <source>Relancer</source>
        <translation>Opnieuw starten</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>Ouvre la page de téléchargement dans ton navigateur.</source>
        <translation>Opent de downloadpagina in je browser.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::updates::UpdateNotesSheet</name>
    <message>
        <source>Quoi de neuf</source>
        <translation>Wat is er nieuw</translation>
    </message>
    <message>
        <source>Installer les prochaines toute seule</source>
        <translation>De volgende zelf installeren</translation>
    </message>
    <message>
        <source>Passer cette version</source>
        <translation>Deze versie overslaan</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Installer et relancer</source>
        <translation>Installeren en opnieuw starten</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>Ouvre la page de téléchargement dans ton navigateur.</source>
        <translation>Opent de downloadpagina in je browser.</translation>
    </message>
    <message>
        <source>tu as la %1</source>
        <translation>je hebt %1</translation>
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
        <translation>Geopend in %1</translation>
    </message>
</context>
</TS>
