<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>AccentTheme</name>
    <message>
        <source>Braise</source>
        <translation>Ember</translation>
    </message>
    <message>
        <source>Framboise</source>
        <translation>Raspberry</translation>
    </message>
    <message>
        <source>Lagune</source>
        <translation>Lagoon</translation>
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
        <translation>Remove %1</translation>
    </message>
</context>
<context>
    <name>AgentSetup</name>
    <message>
        <source>npm est introuvable sur ton ordi&#xa0;: rien n’a été téléchargé. Installe %1 toi-même dans un terminal&#xa0;: sudo apt install npm puis npm install --global --prefix ~/.local %2</source>
        <translation>npm cannot be found on your computer: nothing was downloaded. Install %1 yourself in a terminal: sudo apt install npm then npm install --global --prefix ~/.local %2</translation>
    </message>
</context>
<context>
    <name>AgentSetupTile</name>
    <message>
        <source>Je fouillerai avec ton abonnement Claude.</source>
        <translation>I’ll search with your Claude subscription.</translation>
    </message>
    <message>
        <source>Je fouillerai avec ton compte ChatGPT.</source>
        <translation>I’ll search with your ChatGPT account.</translation>
    </message>
    <message>
        <source>Tu autorises pelko à utiliser ton abonnement Claude, Pro ou plus</source>
        <translation>You allow pelko to use your Claude subscription, Pro or higher</translation>
    </message>
    <message>
        <source>Tu autorises pelko à utiliser ton compte ChatGPT, même gratuit</source>
        <translation>You allow pelko to use your ChatGPT account, even a free one</translation>
    </message>
    <message>
        <source>Avec un abonnement Claude, Pro ou plus</source>
        <translation>With a Claude subscription, Pro or higher</translation>
    </message>
    <message>
        <source>Avec un compte ChatGPT, même gratuit</source>
        <translation>With a ChatGPT account, even a free one</translation>
    </message>
    <message>
        <source>Installation…</source>
        <translation>Installing…</translation>
    </message>
    <message>
        <source>Installation… </source>
        <translation>Installing… </translation>
    </message>
    <message>
        <source>Environ une minute, rien à faire de ton côté.</source>
        <translation>About a minute, nothing to do on your side.</translation>
    </message>
    <message>
        <source>Valide la connexion dans la page qui vient de s’ouvrir.</source>
        <translation>Confirm the sign-in on the page that just opened.</translation>
    </message>
    <message>
        <source>L’installation n’a pas abouti&#xa0;: vérifie ta connexion à Internet.</source>
        <translation>The installation didn’t work: check your Internet connection.</translation>
    </message>
    <message>
        <source>Connexion pas aboutie&#xa0;: la page a été fermée, ou le délai est passé.</source>
        <translation>Sign-in didn’t go through: the page was closed, or it took too long.</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>À trier</source>
        <translation>To sort</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Réserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Bibliothèque</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Ton territoire</source>
        <translation>Your territory</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Impossible de créer le dossier %1.</source>
        <translation>Can’t create the folder %1.</translation>
    </message>
    <message>
        <source>Ta veille technologique, chaque semaine</source>
        <translation>Your tech watch, every week</translation>
    </message>
    <message>
        <source>Impossible de retirer %1&#xa0;: %2</source>
        <translation>Can’t remove %1: %2</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1&#xa0;: %2</source>
        <translation>Can’t write %1: %2</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Trop près</source>
        <translation>Too close</translation>
    </message>
    <message>
        <source>Justes</source>
        <translation>Just right</translation>
    </message>
    <message>
        <source>Trop loin</source>
        <translation>Too far</translation>
    </message>
    <message>
        <source>Je fouille plus loin que ta stack.</source>
        <translation>I’ll dig further from your stack.</translation>
    </message>
    <message>
        <source>Je garde ce rayon.</source>
        <translation>I’ll keep this radius.</translation>
    </message>
    <message>
        <source>Je me rapproche de tes projets.</source>
        <translation>I’ll stay closer to your projects.</translation>
    </message>
    <message>
        <source>tu écartes les sujets de plus d’une heure</source>
        <translation>you set aside topics over an hour long</translation>
    </message>
    <message>
        <source>les sujets longs attendent un créneau</source>
        <translation>long topics wait for a free slot</translation>
    </message>
    <message>
        <source>%1 passe devant</source>
        <translation>%1 comes first</translation>
    </message>
    <message>
        <source>%1 passe derrière</source>
        <translation>%1 comes later</translation>
    </message>
    <message>
        <source>tu les as tous écartés</source>
        <translation>you set them all aside</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ reserve</translation>
    </message>
    <message>
        <source>Les sujets longs attendent</source>
        <translation>Long topics wait</translation>
    </message>
    <message numerus="yes">
        <source>tu as gardé ses %n sujets</source>
        <translation>
            <numerusform>you kept its topic</numerusform>
            <numerusform>you kept its %n topics</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tu as écarté ou reporté ses %n sujets</source>
        <translation>
            <numerusform>you set aside or put off its topic</numerusform>
            <numerusform>you set aside or put off its %n topics</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets d’une heure ou plus mis de côté</source>
        <translation>
            <numerusform>%n topic of an hour or more put aside</numerusform>
            <numerusform>%n topics of an hour or more put aside</numerusform>
        </translation>
    </message>
    <message>
        <source>moins de «&#xa0;%1&#xa0;»</source>
        <translation>less “%1”</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» peut attendre</source>
        <translation>“%1” can wait</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» t’intéresse</source>
        <translation>“%1” interests you</translation>
    </message>
    <message>
        <source>Moins de «&#xa0;%1&#xa0;»</source>
        <translation>Less “%1”</translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message numerus="yes">
        <source>%n gardés,</source>
        <translation>
            <numerusform>%n kept,</numerusform>
            <numerusform>%n kept,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pour plus tard,</source>
        <translation>
            <numerusform>%n for later,</numerusform>
            <numerusform>%n for later,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n écartés.</source>
        <translation>
            <numerusform>%n set aside.</numerusform>
            <numerusform>%n set aside.</numerusform>
        </translation>
    </message>
    <message>
        <source>Voici ce que j’en retiens pour la prochaine fouille.</source>
        <translation>Here’s what I take from it for the next search.</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets triés&#xa0;:</source>
        <translation>
            <numerusform>%n topic sorted:</numerusform>
            <numerusform>%n topics sorted:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClaudeLauncher</name>
    <message>
        <source>Aide-moi à faire ce premier pas dans ce projet. Commence par vérifier ce qui me concerne vraiment dans le code, puis propose un plan court avant de modifier quoi que ce soit.</source>
        <translation>Help me take this first step in this project. Start by checking what really concerns me in the code, then suggest a short plan before changing anything.</translation>
    </message>
    <message>
        <source>Sources&#xa0;: </source>
        <translation>Sources: </translation>
    </message>
    <message>
        <source>Sujet de veille repéré par pelko&#xa0;: %1.</source>
        <translation>Topic spotted by pelko: %1.</translation>
    </message>
    <message>
        <source>Pourquoi ça me concerne&#xa0;: %1</source>
        <translation>Why it matters to me: %1</translation>
    </message>
    <message>
        <source>Premier pas proposé&#xa0;: %1</source>
        <translation>Suggested first step: %1</translation>
    </message>
    <message>
        <source>Mon projet&#xa0;: %1</source>
        <translation>My project: %1</translation>
    </message>
    <message>
        <source>Aide-moi à approfondir ce sujet et à faire ce premier pas&#xa0;: dis-moi ce qui compte vraiment pour moi, puis propose un plan court et concret.</source>
        <translation>Help me dig into this topic and take this first step: tell me what really matters for me, then suggest a short, concrete plan.</translation>
    </message>
</context>
<context>
    <name>ContentBanner</name>
    <message>
        <source>Un autre programme écrit encore ton fichier de sujets.</source>
        <translation>Another program is still writing your topics file.</translation>
    </message>
    <message>
        <source>Je le lirai dès qu’il aura fini. D’ici là, ta liste attend et je n’y écris rien.</source>
        <translation>I will read it as soon as it is done. Until then, your list waits and I write nothing to it.</translation>
    </message>
    <message>
        <source>Ton fichier de sujets contient des champs que je ne sais pas garder.</source>
        <translation>Your topics file holds fields I cannot keep.</translation>
    </message>
    <message>
        <source>Une autre version de Pelko les a sans doute écrits. J’ai gardé le fichier entier à part, sans y toucher&#xa0;: %1. Tes prochains changements seront enregistrés sans eux.</source>
        <translation>Another version of Pelko probably wrote them. I kept the whole file aside, untouched: %1. Your next changes will be saved without them.</translation>
    </message>
    <message>
        <source>Je n’avais rien à y écrire&#xa0;: j’ai gardé sa version à part, sans y toucher&#xa0;: %1. Ta liste reste telle que tu la vois. Rien n’est perdu.</source>
        <translation>I had nothing to write to it: I kept its version aside, untouched: %1. Your list stays as you see it. Nothing is lost.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu a laissé une autre version de tes sujets.</source>
        <translation>An interrupted save left another version of your topics.</translation>
    </message>
    <message>
        <source>Je l’ai gardée à part, sans y toucher&#xa0;: %1. Ta liste est celle du dernier enregistrement complet.</source>
        <translation>I kept it aside, untouched: %1. Your list is the one of the last complete save.</translation>
    </message>
    <message>
        <source>Ton fichier de sujets avait disparu.</source>
        <translation>Your topics file had disappeared.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>J’ai fusionné ta liste avec une autre version.</source>
        <translation>I merged your list with another version.</translation>
    </message>
    <message>
        <source>Changé des deux côtés, j’ai gardé le changement le plus récent&#xa0;: %1.</source>
        <translation>Changed on both sides; I kept the most recent change: %1.</translation>
    </message>
    <message>
        <source>Un autre programme l’a supprimé&#xa0;: je l’ai réécrit depuis ta liste&#xa0;: %1. Rien n’est perdu.</source>
        <translation>Another program deleted it: I wrote it again from your list: %1. Nothing is lost.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu en avait laissé une version complète&#xa0;: je l’ai remise à sa place&#xa0;: %1.</source>
        <translation>An interrupted save had left a complete version of it: I put it back in its place: %1.</translation>
    </message>
    <message>
        <source>Je n’arrive pas à enregistrer tes sujets.</source>
        <translation>I can’t save your topics.</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Open the folder</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Ton fichier de sujets était illisible.</source>
        <translation>Your topics file was unreadable.</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Aperçu du jugement v2</source>
        <translation>Judging preview v2</translation>
    </message>
    <message>
        <source>10 sujets du banc d’essai, jugés par la dernière consigne. Tes vrais sujets ne sont pas touchés.</source>
        <translation>10 test-bench topics, judged by the latest instructions. Your real topics are not touched.</translation>
    </message>
    <message>
        <source>Données d’exemple</source>
        <translation>Sample data</translation>
    </message>
    <message>
        <source>Un historique fictif pour voir le Bilan et les réflexes. Tes vrais sujets ne sont pas touchés.</source>
        <translation>A made-up history to try the Report and the reflexes. Your real topics are not touched.</translation>
    </message>
    <message>
        <source>Revenir à mes sujets</source>
        <translation>Back to my topics</translation>
    </message>
    <message>
        <source>Je n’ai pas pu fouiller.</source>
        <translation>I couldn’t search.</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté.</source>
        <translation>%1 is no longer signed in.</translation>
    </message>
    <message>
        <source>Je n’envoie rien à une autre IA sans ton accord.</source>
        <translation>I send nothing to another AI without your go-ahead.</translation>
    </message>
    <message>
        <source>Fouiller avec %1 cette fois</source>
        <translation>Search with %1 this time</translation>
    </message>
    <message>
        <source>Me reconnecter</source>
        <translation>Sign in again</translation>
    </message>
    <message>
        <source>La fouille de %1 n’a pas eu lieu.</source>
        <translation>The %1 search didn’t happen.</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Search now</translation>
    </message>
    <message>
        <source>Ton fichier de sujets a été changé par un autre programme.</source>
        <translation>Your topics file was changed by another program.</translation>
    </message>
    <message>
        <source>%1. Le dernier fichier enregistré reste intact&#xa0;: %2. Je réessaie à chaque changement.</source>
        <translation>%1. The last saved file is intact: %2. I try again at every change.</translation>
    </message>
    <message>
        <source>J’avais des changements à y écrire&#xa0;: j’ai gardé sa version à part, sans y toucher&#xa0;: %1. Rien n’est perdu.</source>
        <translation>I had changes to write to it: I kept its version aside, untouched: %1. Nothing is lost.</translation>
    </message>
    <message>
        <source>Je l’ai mis de côté sans y toucher&#xa0;: %1. Je suis reparti d’une liste vide.</source>
        <translation>I set it aside untouched: %1. I started again from an empty list.</translation>
    </message>
    <message>
        <source>Ton ordi était éteint ou en veille. Je peux la lancer maintenant&#xa0;: quelques minutes.</source>
        <translation>Your computer was off or asleep. I can run it now: a few minutes.</translation>
    </message>
</context>
<context>
    <name>Correction</name>
    <message>
        <source>trop général</source>
        <translation>too general</translation>
    </message>
    <message>
        <source>déjà vu</source>
        <translation>already seen</translation>
    </message>
    <message>
        <source>hors de mon domaine</source>
        <translation>outside my field</translation>
    </message>
    <message>
        <source>plus important que ça</source>
        <translation>more important than that</translation>
    </message>
    <message>
        <source>pas fiable</source>
        <translation>not reliable</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>dans %1 min</source>
        <translation>in %1 min</translation>
    </message>
    <message>
        <source>aujourd’hui, dans %1 h</source>
        <translation>today, in %1 h</translation>
    </message>
    <message>
        <source>demain</source>
        <translation>tomorrow</translation>
    </message>
    <message>
        <source>après-demain</source>
        <translation>the day after tomorrow</translation>
    </message>
    <message>
        <source>à %1</source>
        <translation>at %1</translation>
    </message>
    <message>
        <source>hier</source>
        <translation>yesterday</translation>
    </message>
    <message>
        <source>le %1</source>
        <translation>on %1</translation>
    </message>
    <message numerus="yes">
        <source>dans %n jours</source>
        <translation>
            <numerusform>in %n day</numerusform>
            <numerusform>in %n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Développeur mobile</source>
        <translation>Mobile developer</translation>
    </message>
    <message>
        <source>Développeur web</source>
        <translation>Web developer</translation>
    </message>
    <message>
        <source>Développeur Python</source>
        <translation>Python developer</translation>
    </message>
    <message>
        <source>Designer produit</source>
        <translation>Product designer</translation>
    </message>
    <message>
        <source>Développeur</source>
        <translation>Developer</translation>
    </message>
    <message>
        <source>3D et Blender</source>
        <translation>3D and Blender</translation>
    </message>
    <message>
        <source>Web front</source>
        <translation>Web front end</translation>
    </message>
    <message>
        <source>Agents IA</source>
        <translation>AI agents</translation>
    </message>
    <message>
        <source>IA pour le design</source>
        <translation>AI for design</translation>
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
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 h %2</source>
        <translation>%1 h %2 min</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>%1 faites sur %2 cette semaine</source>
        <translation>%1 done out of %2 this week</translation>
    </message>
    <message>
        <source>Je fouille pour compléter ta semaine…</source>
        <translation>I’m searching to fill your week…</translation>
    </message>
    <message>
        <source>Il te reste %1. Les nouveaux sujets arrivent dans À trier dans quelques minutes&#xa0;: tu les gardes, ils viennent ici.</source>
        <translation>You have %1 left. New topics land in To sort in a few minutes: keep them and they come here.</translation>
    </message>
</context>
<context>
    <name>EngineAgent</name>
    <message>
        <source>Avec ton abonnement Claude</source>
        <translation>With your Claude subscription</translation>
    </message>
    <message>
        <source>Avec ton compte ChatGPT</source>
        <translation>With your ChatGPT account</translation>
    </message>
    <message>
        <source>%1 est introuvable sur ton ordi.</source>
        <translation>%1 can’t be found on your computer.</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté.</source>
        <translation>%1 is no longer signed in.</translation>
    </message>
    <message>
        <source>L’IA s’est arrêtée (code %1).</source>
        <translation>The AI stopped (code %1).</translation>
    </message>
    <message>
        <source>%1 n’a pas répondu à temps.</source>
        <translation>%1 didn’t answer in time.</translation>
    </message>
    <message>
        <source>Réponse du moteur illisible</source>
        <translation>Unreadable engine answer</translation>
    </message>
    <message>
        <source>réponse du moteur illisible</source>
        <translation>unreadable engine answer</translation>
    </message>
    <message>
        <source>erreur de l’agent</source>
        <translation>agent error</translation>
    </message>
    <message>
        <source>réponse du moteur trop longue (plus de %1 Mo)&#xa0;: je l’ai arrêté</source>
        <translation>engine answer too long (over %1 MB): I stopped it</translation>
    </message>
    <message>
        <source>Fichier temporaire impossible à écrire&#xa0;: %1</source>
        <translation>Couldn’t write a temporary file: %1</translation>
    </message>
    <message>
        <source>Impossible de lancer l’IA&#xa0;: %1</source>
        <translation>Couldn’t start the AI: %1</translation>
    </message>
</context>
<context>
    <name>FeedUpdateFramework</name>
    <message>
        <source>le flux de mises à jour n’est pas un objet JSON</source>
        <translation>the update feed is not a JSON object</translation>
    </message>
    <message>
        <source>le flux de mises à jour ne donne pas de version lisible</source>
        <translation>the update feed gives no readable version</translation>
    </message>
    <message>
        <source>le flux de mises à jour ne donne pas de page web de téléchargement</source>
        <translation>the update feed gives no download web page</translation>
    </message>
    <message>
        <source>les notes de version du flux ne sont pas du texte</source>
        <translation>the feed’s release notes are not text</translation>
    </message>
    <message>
        <source>le module de mises à jour n’a pas de pilote</source>
        <translation>the update module has no driver</translation>
    </message>
    <message>
        <source>aucun flux de mises à jour n’est configuré</source>
        <translation>no update feed is set up</translation>
    </message>
    <message>
        <source>le flux de mises à jour n’a pas pu être lu (%1)</source>
        <translation>the update feed couldn’t be read (%1)</translation>
    </message>
    <message>
        <source>le flux de mises à jour est trop long</source>
        <translation>the update feed is too long</translation>
    </message>
    <message>
        <source>la page de téléchargement n’a pas pu s’ouvrir</source>
        <translation>the download page couldn’t open</translation>
    </message>
    <message>
        <source>la version de ce pelko est inconnue</source>
        <translation>this pelko’s version is unknown</translation>
    </message>
</context>
<context>
    <name>FeedbackMail</name>
    <message>
        <source>Un problème</source>
        <translation>A problem</translation>
    </message>
    <message>
        <source>Une idée</source>
        <translation>An idea</translation>
    </message>
    <message>
        <source>Un sujet mal noté</source>
        <translation>A badly scored topic</translation>
    </message>
    <message>
        <source>Ce que tu faisais, ce qui s’est passé, ce que tu attendais.</source>
        <translation>What you were doing, what happened, what you expected.</translation>
    </message>
    <message>
        <source>Ce qui te manque, ou ce qui serait mieux autrement.</source>
        <translation>What you’re missing, or what would be better otherwise.</translation>
    </message>
    <message>
        <source>Le sujet, la note qu’il a eue, celle qu’il méritait, et pourquoi.</source>
        <translation>The topic, the score it got, the one it deserved, and why.</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Disque</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Ta stack</source>
        <translation>Your stack</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>Ta liste</source>
        <translation>Your list</translation>
    </message>
    <message>
        <source>En surface</source>
        <translation>On the surface</translation>
    </message>
</context>
<context>
    <name>GroundStep</name>
    <message>
        <source>Retirer %1</source>
        <translation>Remove %1</translation>
    </message>
</context>
<context>
    <name>InboxKeys</name>
    <message>
        <source>Sujet précédent, suivant</source>
        <translation>Previous, next topic</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>Keep in the program</translation>
    </message>
    <message>
        <source>Plus tard (réserve)</source>
        <translation>Later (reserve)</translation>
    </message>
    <message>
        <source>Pas pour moi</source>
        <translation>Not for me</translation>
    </message>
    <message>
        <source>Agrandir la carte pour lire</source>
        <translation>Enlarge the card to read</translation>
    </message>
    <message>
        <source>Réduire la carte</source>
        <translation>Shrink the card</translation>
    </message>
    <message>
        <source>%1 ou %2 pour réduire · après une décision, le sujet suivant s’affiche</source>
        <translation>%1 or %2 to shrink · after a decision, the next topic shows</translation>
    </message>
    <message>
        <source>%1 pour naviguer · %2 pour agrandir · %3 pour annuler</source>
        <translation>%1 to move · %2 to enlarge · %3 to undo</translation>
    </message>
</context>
<context>
    <name>Insights</name>
    <message>
        <source>par rapport à la période d’avant</source>
        <translation>compared with the period before</translation>
    </message>
    <message>
        <source>Taux d’adoption</source>
        <translation>Adoption rate</translation>
    </message>
    <message>
        <source>tu gardes mieux ce que je remonte</source>
        <translation>you keep more of what I bring up</translation>
    </message>
    <message>
        <source>Pépites</source>
        <translation>Gems</translation>
    </message>
    <message>
        <source>plus que la période d’avant</source>
        <translation>more than the period before</translation>
    </message>
    <message>
        <source>sujets qui valaient le coup</source>
        <translation>topics that were worth it</translation>
    </message>
    <message>
        <source>Temps par sujet</source>
        <translation>Time per topic</translation>
    </message>
    <message>
        <source>tu vas plus droit au but</source>
        <translation>you get to the point faster</translation>
    </message>
    <message>
        <source>peut-être trop loin de tes domaines</source>
        <translation>maybe too far from your fields</translation>
    </message>
    <message>
        <source>Ta réserve</source>
        <translation>Your reserve</translation>
    </message>
    <message>
        <source>sujets qui dorment depuis 3 semaines</source>
        <translation>topics asleep for 3 weeks</translation>
    </message>
    <message>
        <source>gardé au programme, rien de fait</source>
        <translation>kept in the program, nothing done</translation>
    </message>
    <message>
        <source>Bof</source>
        <translation>Meh</translation>
    </message>
    <message>
        <source>sujets faits qui ne valaient pas le coup</source>
        <translation>done topics that weren’t worth it</translation>
    </message>
    <message>
        <source>semaine du %1</source>
        <translation>week of %1</translation>
    </message>
    <message>
        <source>cette semaine</source>
        <translation>this week</translation>
    </message>
    <message>
        <source>Semaine</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>Year</translation>
    </message>
    <message numerus="yes">
        <source>+%n pts</source>
        <translation>
            <numerusform>+%n pt</numerusform>
            <numerusform>+%n pts</numerusform>
        </translation>
    </message>
    <message>
        <source>0 sur %1</source>
        <translation>0 of %1</translation>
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
        <translation>Space</translation>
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
        <translation>More</translation>
    </message>
</context>
<context>
    <name>NextSearchPanel</name>
    <message>
        <source> · je fouille Ton territoire, puis j’étudie ce que tu m’as confié.</source>
        <translation> · I search Your territory, then study what you handed me.</translation>
    </message>
    <message>
        <source>Étudier maintenant&#xa0;: la pré-étude prend environ 2 min par sujet.</source>
        <translation>Study now: the pre-study takes about 2 min per topic.</translation>
    </message>
    <message>
        <source>«&#xa0;Fouiller maintenant&#xa0;» lance la fouille sans attendre.</source>
        <translation>“Search now” starts the search right away.</translation>
    </message>
</context>
<context>
    <name>NotificationsPane</name>
    <message>
        <source>Autorisées</source>
        <translation>Allowed</translation>
    </message>
</context>
<context>
    <name>Outcomes</name>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» est de nouveau jugé «&#xa0;%2&#xa0;».</source>
        <translation>Undone: “%1” is rated “%2” again.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» n’est plus jugé.</source>
        <translation>Undone: “%1” is no longer rated.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: ta note de «&#xa0;%1&#xa0;» revient à %2.</source>
        <translation>Undone: your score for “%1” is back to %2.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: ta note de «&#xa0;%1&#xa0;» est retirée.</source>
        <translation>Undone: your score for “%1” is removed.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» revient.</source>
        <translation>Undone: “%1” is back.</translation>
    </message>
    <message>
        <source>Tu es sur «&#xa0;%1&#xa0;».</source>
        <translation>You’re on “%1”.</translation>
    </message>
</context>
<context>
    <name>PanelStatus</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; en attente d’étude</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; waiting to be studied</translation>
    </message>
    <message>
        <source>Je fouille · %1</source>
        <translation>Searching · %1</translation>
    </message>
    <message>
        <source>Tout est trié</source>
        <translation>All sorted</translation>
    </message>
    <message>
        <source>prochaine fouille %1</source>
        <translation>next search %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n topic to sort</numerusform>
            <numerusform>%n topics to sort</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PelkoWidget</name>
    <message>
        <source>à trier</source>
        <translation>to sort</translation>
    </message>
    <message>
        <source>à lire</source>
        <translation>to read</translation>
    </message>
    <message>
        <source>à remplir</source>
        <translation>to fill</translation>
    </message>
    <message>
        <source>Semaine remplie</source>
        <translation>Week full</translation>
    </message>
    <message>
        <source>Tout est trié</source>
        <translation>All sorted</translation>
    </message>
    <message>
        <source>%1 à trier</source>
        <translation>%1 to sort</translation>
    </message>
    <message>
        <source>%1 au programme</source>
        <translation>%1 planned</translation>
    </message>
    <message>
        <source>Programme fini</source>
        <translation>Program done</translation>
    </message>
    <message>
        <source>Semaine remplie ✓</source>
        <translation>Week full ✓</translation>
    </message>
    <message>
        <source>Tes %1 sont faites. Je dors jusqu’à la prochaine fouille.</source>
        <translation>Your %1 are done. I’m sleeping until the next search.</translation>
    </message>
    <message>
        <source>Il te reste %1 cette semaine. </source>
        <translation>You have %1 left this week. </translation>
    </message>
    <message>
        <source>Compléter ma semaine ›</source>
        <translation>Fill my week ›</translation>
    </message>
    <message>
        <source>Rien en attente, rien au programme. Je dors jusqu’à la prochaine fouille.</source>
        <translation>Nothing waiting, nothing planned. I’m sleeping until the next search.</translation>
    </message>
    <message numerus="yes">
        <source>sujets faits</source>
        <translation>
            <numerusform>topic done</numerusform>
            <numerusform>topics done</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>de ta semaine</source>
        <translation>of your week</translation>
    </message>
    <message>
        <source>aujourd’hui %1</source>
        <translation>today %1</translation>
    </message>
    <message>
        <source>demain %1</source>
        <translation>tomorrow %1</translation>
    </message>
    <message>
        <source>Fouille en cours</source>
        <translation>Searching</translation>
    </message>
    <message>
        <source>Fouille %1</source>
        <translation>Search %1</translation>
    </message>
    <message>
        <source>Ta semaine</source>
        <translation>Your week</translation>
    </message>
    <message>
        <source>Programme fini.</source>
        <translation>Program done.</translation>
    </message>
    <message>
        <source>Compléter ›</source>
        <translation>Fill ›</translation>
    </message>
    <message>
        <source>Je dors jusqu’à la prochaine fouille.</source>
        <translation>I’m sleeping until the next search.</translation>
    </message>
    <message>
        <source>À lire ensuite</source>
        <translation>Read next</translation>
    </message>
    <message>
        <source>Petit</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Fermer le widget</source>
        <translation>Close the widget</translation>
    </message>
    <message>
        <source>Widget pelko</source>
        <translation>pelko widget</translation>
    </message>
    <message>
        <source>Trier tes sujets dans pelko</source>
        <translation>Sort your topics in pelko</translation>
    </message>
    <message>
        <source>Compléter ta semaine dans pelko</source>
        <translation>Complete your week in pelko</translation>
    </message>
    <message>
        <source>Ouvrir ton programme dans pelko</source>
        <translation>Open your program in pelko</translation>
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
        <translation>I read the title, the description, the chapters and the linked pages, not the video itself.</translation>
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
        <translation>Idea</translation>
    </message>
    <message>
        <source>ajouté </source>
        <translation>added </translation>
    </message>
    <message>
        <source>ne se lit pas sans compte&#xa0;: je cherche le sujet ailleurs à partir de ton pourquoi.</source>
        <translation>can’t be read without an account: I look for the topic elsewhere, from your why.</translation>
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
        <translation>POSTPONED %1×</translation>
    </message>
</context>
<context>
    <name>Pipeline</name>
    <message>
        <source>Consigne du moteur absente de l’app.</source>
        <translation>The engine&apos;s instructions are missing from the app.</translation>
    </message>
    <message>
        <source>réponse du moteur illisible</source>
        <translation>unreadable engine answer</translation>
    </message>
    <message>
        <source>Ouvrir le lien et décider s’il vaut une recherche de plus.</source>
        <translation>Open the link and decide whether it is worth another search.</translation>
    </message>
    <message>
        <source>Je n’ai rien pu lire sur ce sujet&#xa0;: à creuser.</source>
        <translation>I couldn&apos;t read anything on this topic: worth digging into.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>À chaque fouille</source>
        <translation>At every search</translation>
    </message>
    <message>
        <source>Seulement si urgent</source>
        <translation>Only if urgent</translation>
    </message>
    <message>
        <source>Jamais</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Clair</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Sombre</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Terminal par défaut</source>
        <translation>Default terminal</translation>
    </message>
</context>
<context>
    <name>ProgramActions</name>
    <message>
        <source>Jugé «&#xa0;%1&#xa0;».</source>
        <translation>Rated “%1”.</translation>
    </message>
    <message>
        <source>✓ Fait</source>
        <translation>✓ Done</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>Postpone</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Mis de côté</source>
        <translation>Set aside</translation>
    </message>
    <message>
        <source>Fait</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>Keep in the program</translation>
    </message>
    <message>
        <source>Remettre à trier</source>
        <translation>Back to sorting</translation>
    </message>
    <message>
        <source>Ça valait le coup&#xa0;?</source>
        <translation>Was it worth it?</translation>
    </message>
    <message>
        <source>Fait.</source>
        <translation>Done.</translation>
    </message>
    <message>
        <source>Reporté en réserve.</source>
        <translation>Put off to the reserve.</translation>
    </message>
    <message>
        <source>Retiré du programme.</source>
        <translation>Removed from the program.</translation>
    </message>
    <message>
        <source>Gardé pour le programme.</source>
        <translation>Kept for the program.</translation>
    </message>
    <message>
        <source>Remis à trier.</source>
        <translation>Back in the inbox.</translation>
    </message>
    <message>
        <source>Retiré de la réserve.</source>
        <translation>Removed from the reserve.</translation>
    </message>
</context>
<context>
    <name>ProgramKeys</name>
    <message>
        <source>Fait</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>Postpone</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>Keep in the program</translation>
    </message>
    <message>
        <source>Remettre à trier</source>
        <translation>Back to sorting</translation>
    </message>
    <message>
        <source>Bof, Utile, Pépite</source>
        <translation>Meh, Useful, Gem</translation>
    </message>
    <message>
        <source>Un écran plus haut, plus bas</source>
        <translation>One screen up, down</translation>
    </message>
    <message>
        <source>Premier, dernier sujet</source>
        <translation>First, last topic</translation>
    </message>
    <message>
        <source>%1 ou %2 pour réduire · après une action, le sujet suivant s’affiche</source>
        <translation>%1 or %2 to shrink · after an action, the next topic shows</translation>
    </message>
</context>
<context>
    <name>ProjectEditor</name>
    <message>
        <source>Retirer</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Aucun dossier</source>
        <translation>No folder</translation>
    </message>
    <message>
        <source>Fouillé d’après sa description</source>
        <translation>Searched from its description</translation>
    </message>
    <message>
        <source>Changer…</source>
        <translation>Change…</translation>
    </message>
    <message>
        <source>Choisir…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Changer de dossier</source>
        <translation>Change folder</translation>
    </message>
    <message>
        <source>Choisir un dossier</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Masquer</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>Show</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances · envoyé à chaque fouille</source>
        <translation>
            <numerusform>%n dependency · sent with every search</numerusform>
            <numerusform>%n dependencies · sent with every search</numerusform>
        </translation>
    </message>
    <message>
        <source>Pas de fichier de dépendances ici&#xa0;: rien n’est lu, il fouille d’après la phrase.</source>
        <translation>No dependency file here: nothing is read, it searches from the sentence.</translation>
    </message>
    <message>
        <source>Seul fichier lu&#xa0;: </source>
        <translation>Only file read: </translation>
    </message>
</context>
<context>
    <name>QuotaLine</name>
    <message>
        <source>Chaque fouille compte dans ton quota, comme une conversation. Par défaut, une par semaine, le lundi.</source>
        <translation>Every search counts in your quota, like a conversation. By default, one a week, on Monday.</translation>
    </message>
</context>
<context>
    <name>RadiusZone</name>
    <message>
        <source>Chez toi</source>
        <translation>At home</translation>
    </message>
    <message>
        <source>Autour</source>
        <translation>Nearby</translation>
    </message>
    <message>
        <source>Terres inconnues</source>
        <translation>Uncharted lands</translation>
    </message>
    <message>
        <source>SEULEMENT CHEZ TOI</source>
        <translation>ONLY AT HOME</translation>
    </message>
    <message>
        <source>AUTOUR DE CHEZ TOI</source>
        <translation>AROUND HOME</translation>
    </message>
    <message>
        <source>JUSQU’AUX TERRES INCONNUES</source>
        <translation>AS FAR AS UNCHARTED LANDS</translation>
    </message>
    <message>
        <source>Je ne regarde que tes dépendances et tes outils.</source>
        <translation>I only look at your dependencies and your tools.</translation>
    </message>
    <message>
        <source>Tes dépendances d’abord, puis les outils voisins et leurs alternatives.</source>
        <translation>Your dependencies first, then neighbouring tools and their alternatives.</translation>
    </message>
    <message>
        <source>Tes dépendances, leurs voisins, et quelques découvertes hors de tes domaines.</source>
        <translation>Your dependencies, their neighbours, and a few finds outside your fields.</translation>
    </message>
</context>
<context>
    <name>Reflex</name>
    <message>
        <source>Les mises à jour de ta stack passent avant les nouveautés.</source>
        <translation>Updates to your stack come before what’s new.</translation>
    </message>
    <message>
        <source>tu en gardes %1 %, contre %2 % pour le reste</source>
        <translation>you keep %1%, against %2% for the rest</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ reserve</translation>
    </message>
    <message>
        <source>Les sujets longs attendent un créneau libre.</source>
        <translation>Long topics wait for a free slot.</translation>
    </message>
    <message>
        <source>%1 t’intéresse peu en ce moment.</source>
        <translation>%1 doesn’t interest you much right now.</translation>
    </message>
    <message>
        <source>Les sujets sur %1</source>
        <translation>Topics about %1</translation>
    </message>
    <message>
        <source>Les sujets de %1</source>
        <translation>Topics from %1</translation>
    </message>
    <message>
        <source>%1 valent plus pour toi que je ne le pensais.</source>
        <translation>%1 matter more to you than I thought.</translation>
    </message>
    <message>
        <source>%1 valent moins pour toi que je ne le pensais.</source>
        <translation>%1 matter less to you than I thought.</translation>
    </message>
    <message>
        <source>Ce qui remonte</source>
        <translation>What rises</translation>
    </message>
    <message>
        <source>Ce qui descend</source>
        <translation>What falls</translation>
    </message>
    <message>
        <source>Ce qui attend</source>
        <translation>What waits</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets d’une heure ou plus remis à plus tard sur %1</source>
        <translation>
            <numerusform>%n topic of an hour or more put off out of %1</numerusform>
            <numerusform>%n topics of an hour or more put off out of %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets écartés sur %1</source>
        <translation>
            <numerusform>%n topic set aside out of %1</numerusform>
            <numerusform>%n topics set aside out of %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n corrections, +%1 en moyenne</source>
        <translation>
            <numerusform>%n correction, +%1 on average</numerusform>
            <numerusform>%n corrections, +%1 on average</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n corrections, −%1 en moyenne</source>
        <translation>
            <numerusform>%n correction, −%1 on average</numerusform>
            <numerusform>%n corrections, −%1 on average</numerusform>
        </translation>
    </message>
    <message>
        <source>Les sujets «&#xa0;%1&#xa0;» sont souvent écartés.</source>
        <translation>“%1” topics are often set aside.</translation>
    </message>
    <message>
        <source>%1 «&#xa0;Pas pour moi&#xa0;» sur %2</source>
        <translation>%1 “Not for me” out of %2</translation>
    </message>
    <message>
        <source>Les sujets de type «&#xa0;%1&#xa0;»</source>
        <translation>Topics of kind “%1”</translation>
    </message>
</context>
<context>
    <name>ReportGeometry</name>
    <message numerus="yes">
        <source>%1 pts</source>
        <translation>
            <numerusform>%1 pt</numerusform>
            <numerusform>%1 pts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportScreen</name>
    <message>
        <source>Ce que ta veille t’a apporté</source>
        <translation>What your watch brought you</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message numerus="yes">
        <source>%n adoptés sur %1</source>
        <translation>
            <numerusform>%n adopted out of %1</numerusform>
            <numerusform>%n adopted out of %1</numerusform>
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
        <translation>Score 10 out of 10, a gem</translation>
    </message>
    <message>
        <source>Note %1 sur 10</source>
        <translation>Score %1 out of 10</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Pas de note&#xa0;: rien n’a pu être lu</source>
        <translation>No score: nothing could be read</translation>
    </message>
</context>
<context>
    <name>ScreenRegistry</name>
    <message>
        <source>Réglages</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Calibrage</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Prochaine fouille</source>
        <translation>Next search</translation>
    </message>
</context>
<context>
    <name>SearchEngine</name>
    <message>
        <source>Erreur inattendue.</source>
        <translation>Unexpected error.</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté. Ouvre pelko pour te reconnecter.</source>
        <translation>%1 is no longer signed in. Open pelko to sign in again.</translation>
    </message>
    <message>
        <source>Tes sujets</source>
        <translation>Your topics</translation>
    </message>
    <message>
        <source>Tes sites</source>
        <translation>Your sites</translation>
    </message>
    <message>
        <source>Lecture et tri</source>
        <translation>Reading and sorting</translation>
    </message>
    <message>
        <source>Tes captures</source>
        <translation>Your captures</translation>
    </message>
    <message>
        <source>Fouille arrêtée&#xa0;: </source>
        <translation>Search stopped: </translation>
    </message>
    <message>
        <source>Tes sujets&#xa0;: </source>
        <translation>Your topics: </translation>
    </message>
    <message>
        <source>Tes sites&#xa0;: </source>
        <translation>Your sites: </translation>
    </message>
    <message>
        <source>Recherche des pages illisibles&#xa0;: </source>
        <translation>Looking for unreadable pages: </translation>
    </message>
    <message>
        <source>Lecture et tri&#xa0;: </source>
        <translation>Reading and sorting: </translation>
    </message>
    <message>
        <source>Rien à fouiller&#xa0;: ajoute un dossier de projet ou un sujet dans Ton territoire.</source>
        <translation>Nothing to search: add a project folder or a topic in Your territory.</translation>
    </message>
</context>
<context>
    <name>SearchResults</name>
    <message>
        <source>En attente d’étude</source>
        <translation>Waiting to be studied</translation>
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
        <translation>Search</translation>
    </message>
    <message>
        <source>Aucun sujet</source>
        <translation>No topics</translation>
    </message>
    <message>
        <source>Fouille du %1</source>
        <translation>Search of %1</translation>
    </message>
    <message>
        <source>Fouille en cours · %1</source>
        <translation>Searching · %1</translation>
    </message>
    <message>
        <source>Première fouille à venir</source>
        <translation>First search coming up</translation>
    </message>
    <message>
        <source>Tous les sujets de la fouille sont triés</source>
        <translation>Every topic of the search is sorted</translation>
    </message>
    <message>
        <source>Environ %1 de tri · %2 de lecture</source>
        <translation>About %1 of sorting · %2 of reading</translation>
    </message>
    <message>
        <source>Cette semaine</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>Rempli à %1 % de tes %2</source>
        <translation>%1 % of your %2 filled</translation>
    </message>
    <message>
        <source>Ce que tu as mis de côté</source>
        <translation>What you set aside</translation>
    </message>
    <message>
        <source>Tout ce que tu as fait</source>
        <translation>Everything you’ve done</translation>
    </message>
    <message>
        <source>Là où le pelko a le droit de fouiner, et comment</source>
        <translation>Where pelko is allowed to poke around, and how</translation>
    </message>
    <message>
        <source>Tes changements comptent dès la prochaine fouille · %1</source>
        <translation>Your changes count from the next search · %1</translation>
    </message>
    <message>
        <source>Ce que ta veille t’a apporté</source>
        <translation>What your watch brought you</translation>
    </message>
    <message>
        <source>suivant ›</source>
        <translation>next ›</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets au programme</source>
        <translation>
            <numerusform>%n topic in the program</numerusform>
            <numerusform>%n topics in the program</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets</source>
        <translation>
            <numerusform>%n topic</numerusform>
            <numerusform>%n topics</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n topic to sort</numerusform>
            <numerusform>%n topics to sort</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message numerus="yes">
        <source>%n adoptés sur %1</source>
        <translation>
            <numerusform>%n adopted out of %1</numerusform>
            <numerusform>%n adopted out of %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SectionSwitch</name>
    <message>
        <source>Je fouille pour toi…</source>
        <translation>Searching for you…</translation>
    </message>
    <message>
        <source>Pile vide.</source>
        <translation>Empty pile.</translation>
    </message>
    <message>
        <source>Tout est trié. Prochaine fouille %1.</source>
        <translation>All sorted. Next search %1.</translation>
    </message>
    <message>
        <source>Voir le programme</source>
        <translation>See the program</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Search now</translation>
    </message>
    <message>
        <source>Programme fini, il te reste %1.</source>
        <translation>Program done, you have %1 left.</translation>
    </message>
    <message>
        <source>Tout ce que tu as gardé est fait. Je peux fouiller maintenant pour remplir le reste de ta semaine, sans attendre %1.</source>
        <translation>Everything you kept is done. I can search now to fill the rest of your week, without waiting for %1.</translation>
    </message>
    <message>
        <source>Voir la réserve</source>
        <translation>See the reserve</translation>
    </message>
    <message>
        <source>Ton programme est vide.</source>
        <translation>Your program is empty.</translation>
    </message>
    <message>
        <source>Ce que tu gardes au tri arrive ici, rangé par urgence et par note.</source>
        <translation>What you keep while sorting lands here, ordered by urgency and score.</translation>
    </message>
    <message>
        <source>Aller trier</source>
        <translation>Go sort</translation>
    </message>
    <message>
        <source>Rien en réserve.</source>
        <translation>Nothing in reserve.</translation>
    </message>
    <message>
        <source>Ta bibliothèque est vide.</source>
        <translation>Your library is empty.</translation>
    </message>
    <message>
        <source>Les sujets que tu termines dans ton programme viennent s’y ranger.</source>
        <translation>Topics you finish in your program are shelved here.</translation>
    </message>
    <message>
        <source>Ta liste repart de zéro.</source>
        <translation>Your list starts over.</translation>
    </message>
    <message>
        <source>Tes anciens sujets sont dans le fichier mis de côté, intacts. Prochaine fouille %1.</source>
        <translation>Your old topics are in the file set aside, untouched. Next search %1.</translation>
    </message>
    <message>
        <source>Les nouveaux sujets arrivent dans quelques minutes. Tu peux continuer ailleurs&#xa0;: je te préviens.</source>
        <translation>New topics arrive in a few minutes. Carry on elsewhere: I’ll let you know.</translation>
    </message>
    <message>
        <source>Les sujets mis de côté avec «&#xa0;Plus tard&#xa0;» t’attendent ici. Je te les ressors quand ils bougent.</source>
        <translation>Topics set aside with “Later” wait for you here. I bring them back when they move.</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Apparence</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Veille</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>Lancement</source>
        <translation>Startup</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
</context>
<context>
    <name>Shortcut</name>
    <message>
        <source>Espace</source>
        <translation>Space</translation>
    </message>
</context>
<context>
    <name>ShortcutsSheet</name>
    <message>
        <source>Partout</source>
        <translation>Anywhere</translation>
    </message>
    <message>
        <source>À trier</source>
        <translation>To sort</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Lancer dans %1 ou approfondir avec %2</source>
        <translation>Start in %1 or dig deeper with %2</translation>
    </message>
    <message>
        <source>Réserve et Bibliothèque</source>
        <translation>Reserve and Library</translation>
    </message>
</context>
<context>
    <name>SourceList</name>
    <message>
        <source>Sources</source>
        <translation>Sources</translation>
    </message>
</context>
<context>
    <name>StartRefusal</name>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Pelko ne démarre pas&#xa0;: son dossier de données est inutilisable</source>
        <translation>Pelko does not start: its data folder cannot be used</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2. Pelko y garde tes sujets et doit pouvoir y écrire. Corrige-le, puis relance Pelko.</source>
        <translation>%1: %2. Pelko keeps your topics there and must be able to write in it. Fix it, then start Pelko again.</translation>
    </message>
    <message>
        <source>Un fichier occupe la place de ce dossier</source>
        <translation>A file stands where this folder should be</translation>
    </message>
    <message>
        <source>Pelko ne démarre pas&#xa0;: son dossier n’est pas protégé</source>
        <translation>Pelko is not starting: its folder is not protected</translation>
    </message>
    <message>
        <source>D’autres comptes de cet ordinateur peuvent écrire dans le dossier de données de Pelko (%1)&#xa0;: ils pourraient modifier tes sujets ou empêcher Pelko de démarrer. Réserve ce dossier à ton compte (chmod 700 «&#xa0;%1&#xa0;»), puis relance Pelko.</source>
        <translation>Other accounts on this computer can write in Pelko’s data folder (%1): they could change your topics or keep Pelko from starting. Keep this folder to your own account (chmod 700 “%1”), then start Pelko again.</translation>
    </message>
    <message>
        <source>Pelko tourne déjà</source>
        <translation>Pelko is already running</translation>
    </message>
    <message>
        <source>Un autre Pelko se sert déjà de ton dossier de données (%1), mais il ne répond pas. Attends qu’il ait fini de démarrer, ou ferme-le, puis relance Pelko.</source>
        <translation>Another Pelko is already using your data folder (%1), but it does not answer. Wait until it has finished starting, or close it, then start Pelko again.</translation>
    </message>
</context>
<context>
    <name>TerminalLauncher</name>
    <message>
        <source>le terminal choisi est introuvable.</source>
        <translation>the chosen terminal cannot be found.</translation>
    </message>
    <message>
        <source>le dossier du projet est introuvable.</source>
        <translation>the project folder cannot be found.</translation>
    </message>
    <message>
        <source>Le Terminal n’a pas pu être ouvert&#xa0;: %1</source>
        <translation>The terminal could not be opened: %1</translation>
    </message>
</context>
<context>
    <name>TerritoryEdits</name>
    <message>
        <source>un projet</source>
        <translation>a project</translation>
    </message>
</context>
<context>
    <name>Tier</name>
    <message>
        <source>Urgent</source>
        <translation>Urgent</translation>
    </message>
    <message>
        <source>Très pertinent</source>
        <translation>Very relevant</translation>
    </message>
    <message>
        <source>Pertinent</source>
        <translation>Relevant</translation>
    </message>
    <message>
        <source>À connaître</source>
        <translation>Worth knowing</translation>
    </message>
    <message>
        <source>À creuser</source>
        <translation>To dig into</translation>
    </message>
    <message>
        <source>Urgent</source>
        <comment>plural</comment>
        <translation>Urgent</translation>
    </message>
    <message>
        <source>Très pertinents</source>
        <translation>Very relevant</translation>
    </message>
    <message>
        <source>Pertinents</source>
        <translation>Relevant</translation>
    </message>
    <message>
        <source>À connaître</source>
        <comment>plural</comment>
        <translation>Worth knowing</translation>
    </message>
    <message>
        <source>À creuser</source>
        <comment>plural</comment>
        <translation>To dig into</translation>
    </message>
</context>
<context>
    <name>Topic</name>
    <message>
        <source>Sécurité</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>Changement cassant</source>
        <translation>Breaking change</translation>
    </message>
    <message>
        <source>À migrer</source>
        <translation>To migrate</translation>
    </message>
    <message>
        <source>Amélioration</source>
        <translation>Improvement</translation>
    </message>
    <message>
        <source>Nouvelle API</source>
        <translation>New API</translation>
    </message>
    <message>
        <source>Outillage</source>
        <translation>Tooling</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Article</translation>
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
        <translation>Package</translation>
    </message>
    <message>
        <source>Produit</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Discussion</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Annonce</source>
        <translation>Announcement</translation>
    </message>
    <message>
        <source>Avant le %1</source>
        <translation>Before %1</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgent</translation>
    </message>
    <message>
        <source>Publié le %1</source>
        <translation>Published on %1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
</context>
<context>
    <name>TopicFileSync</name>
    <message>
        <source>Je n’arrive pas à lire ton fichier de sujets (erreur du disque)&#xa0;: je n’écris pas par-dessus</source>
        <translation>I can’t read your topics file (a disk error): I won’t write over it</translation>
    </message>
    <message>
        <source>Un autre programme écrit encore ton fichier de sujets&#xa0;: je n’écris pas par-dessus</source>
        <translation>Another program is still writing your topics file: I won’t write over it</translation>
    </message>
    <message>
        <source>Ton dossier de données a été remplacé pendant que je tournais (une copie, une restauration)&#xa0;: je n’y écris plus. Quitte et relance Pelko pour reprendre sur ce dossier</source>
        <translation>Your data folder was replaced while I was running (a copy, a restore): I no longer write in it. Quit and start Pelko again to carry on with this folder</translation>
    </message>
    <message>
        <source>Le fichier %1 est en lecture seule</source>
        <translation>The file %1 is read-only</translation>
    </message>
    <message>
        <source>Ton fichier de sujets est illisible et je n’ai pas pu le mettre de côté : je n’écris pas par-dessus</source>
        <translation>Your topics file is unreadable and I couldn’t set it aside: I won’t write over it</translation>
    </message>
</context>
<context>
    <name>TriageBar</name>
    <message>
        <source>Garder</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Pas pour moi</source>
        <translation>Not for me</translation>
    </message>
    <message>
        <source>Gardé pour le programme.</source>
        <translation>Kept for the program.</translation>
    </message>
    <message>
        <source>Mis en réserve.</source>
        <translation>Put in the reserve.</translation>
    </message>
    <message>
        <source>Mis de côté.</source>
        <translation>Set aside.</translation>
    </message>
</context>
<context>
    <name>TriageHint</name>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>UnsavedQuitSheet</name>
    <message>
        <source>%1. Si tu quittes maintenant, tes derniers changements sont perdus. Je peux réessayer, ou, puisque je ne peux rien écrire à côté de ton fichier, garder une copie de tes sujets dans %2.</source>
        <translation>%1. If you quit now, your latest changes are lost. I can try again, or, since I cannot write anything beside your file, keep a copy of your topics in %2.</translation>
    </message>
    <message>
        <source>Tes derniers changements ne sont pas enregistrés.</source>
        <translation>Your latest changes are not saved.</translation>
    </message>
    <message>
        <source>%1. Si tu quittes maintenant, tes derniers changements sont perdus. Je peux réessayer, ou garder une copie de tes sujets à côté de ton fichier, dans %2.</source>
        <translation>%1. If you quit now, your latest changes are lost. I can try again, or keep a copy of your topics next to your file, in %2.</translation>
    </message>
    <message>
        <source>L’enregistrement n’a pas fini à temps</source>
        <translation>Saving did not finish in time</translation>
    </message>
    <message>
        <source>Je n’ai pas pu écrire la copie non plus&#xa0;: %1</source>
        <translation>I couldn’t write the copy either: %1</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Garder une copie</source>
        <translation>Keep a copy</translation>
    </message>
    <message>
        <source>Quitter quand même</source>
        <translation>Quit anyway</translation>
    </message>
</context>
<context>
    <name>WeekTile</name>
    <message>
        <source>Semaine remplie ✓</source>
        <translation>Week full ✓</translation>
    </message>
    <message>
        <source>%1 au programme</source>
        <translation>%1 planned</translation>
    </message>
    <message>
        <source>reste %1, tout au programme</source>
        <translation>%1 left, all on the program</translation>
    </message>
    <message>
        <source>programme vide</source>
        <translation>empty program</translation>
    </message>
    <message>
        <source>Compléter ma semaine ›</source>
        <translation>Fill my week ›</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Ajouter un sujet, depuis n’importe quelle app</source>
        <translation>Add a topic, from any app</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>Add a topic</translation>
    </message>
    <message>
        <source>Aller à une rubrique</source>
        <translation>Go to a section</translation>
    </message>
    <message>
        <source>Passer du menu au contenu</source>
        <translation>Move from the menu to the content</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Search now</translation>
    </message>
    <message>
        <source>Annuler le dernier tri</source>
        <translation>Undo the last sort</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>%1  ou  %2</source>
        <translation>%1  or  %2</translation>
    </message>
    <message>
        <source>Ces raccourcis</source>
        <translation>These shortcuts</translation>
    </message>
</context>
<context>
    <name>Worth</name>
    <message>
        <source>Bof</source>
        <translation>Meh</translation>
    </message>
    <message>
        <source>Utile</source>
        <translation>Useful</translation>
    </message>
    <message>
        <source>Pépite</source>
        <translation>Gem</translation>
    </message>
</context>
<context>
    <name>pelko::app::MenuCommands</name>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Search now</translation>
    </message>
    <message>
        <source>Rechercher des mises à jour…</source>
        <translation>Check for updates…</translation>
    </message>
    <message>
        <source>Réglages…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Raccourcis clavier</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Envoyer un retour…</source>
        <translation>Send feedback…</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Annuler le tri</source>
        <translation>Undo sort</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Masquer la barre latérale</source>
        <translation>Hide the sidebar</translation>
    </message>
    <message>
        <source>Afficher la barre latérale</source>
        <translation>Show the sidebar</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Aller</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Fouille</source>
        <translation>Search</translation>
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
        <translation>Urgent · %1</translation>
    </message>
    <message>
        <source>ta stack</source>
        <translation>your stack</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Trier maintenant</source>
        <translation>Sort now</translation>
    </message>
    <message>
        <source>Je n’ai pas pu fouiller</source>
        <translation>I couldn’t search</translation>
    </message>
    <message>
        <source>Ton programme de la semaine</source>
        <translation>Your program for the week</translation>
    </message>
    <message numerus="yes">
        <source>et %n autres sujets à trier</source>
        <translation>
            <numerusform>and %n more topic to sort</numerusform>
            <numerusform>and %n more topics to sort</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n topic to sort</numerusform>
            <numerusform>%n topics to sort</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets t’attendent encore. Un créneau avant le week-end&#xa0;?</source>
        <translation>
            <numerusform>%n topic is still waiting for you. A slot before the weekend?</numerusform>
            <numerusform>%n topics are still waiting for you. A slot before the weekend?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::app::PelkoApplication</name>
    <message>
        <source>Ouvrir pelko</source>
        <translation>Open pelko</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>Add a topic</translation>
    </message>
</context>
<context>
    <name>pelko::design::ComingSoon</name>
    <message>
        <source>Bientôt ici</source>
        <translation>Coming soon</translation>
    </message>
</context>
<context>
    <name>pelko::design::SourceBadge</name>
    <message>
        <source>Idée</source>
        <translation>Idea</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::AiStep</name>
    <message>
        <source>Je fouille le web pour toi.</source>
        <translation>I search the web for you.</translation>
    </message>
    <message>
        <source>Tu pourras toujours changer d’IA plus tard dans les Réglages.</source>
        <translation>You can always switch AI later in Settings.</translation>
    </message>
    <message>
        <source>Je n’ai trouvé aucune IA sur ton ordi. Choisis celle qui va avec un compte que tu as déjà.</source>
        <translation>I didn’t find any AI on your computer. Pick the one that goes with an account you already have.</translation>
    </message>
    <message>
        <source>Continuer avec %1</source>
        <translation>Continue with %1</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Avec laquelle de tes IA&#xa0;? Je fouille avec ton compte, comme si tu lui parlais toi-même.</source>
        <translation>Which of your AIs? I search with your account, as if you were talking to it yourself.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::CalibrationSheet</name>
    <message>
        <source>Ton premier tri est fait</source>
        <translation>Your first sort is done</translation>
    </message>
    <message>
        <source>PREMIER TRI</source>
        <translation>FIRST SORT</translation>
    </message>
    <message>
        <source>Ces sujets étaient…</source>
        <translation>These topics were…</translation>
    </message>
    <message>
        <source>C’est réglé</source>
        <translation>All set</translation>
    </message>
    <message>
        <source>CE QUE J’AI APPRIS</source>
        <translation>WHAT I LEARNED</translation>
    </message>
    <message>
        <source>Tout se retouche dans Ton territoire&#xa0;: rayon et réflexes.</source>
        <translation>Everything can be adjusted in Your territory: radius and reflexes.</translation>
    </message>
    <message>
        <source>Rien de net encore&#xa0;: tes choix ne dessinent pas de règle. J’apprends à chaque tri, et tu verras mes réflexes dans Ton territoire.</source>
        <translation>Nothing clear yet: your choices don’t draw a rule. I learn with every sort, and you’ll see my reflexes in Your territory.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::GroundStep</name>
    <message>
        <source>Je fouillerai pour un</source>
        <translation>I’ll search for a</translation>
    </message>
    <message>
        <source>Ton métier</source>
        <translation>Your job</translation>
    </message>
    <message>
        <source>Tes projets</source>
        <translation>Your projects</translation>
    </message>
    <message>
        <source>Dépose le dossier d’un projet</source>
        <translation>Drop a project’s folder</translation>
    </message>
    <message>
        <source>Je lis ses dépendances pour suivre ta stack, rien d’autre.</source>
        <translation>I read its dependencies to follow your stack, nothing else.</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>Choose a folder…</translation>
    </message>
    <message>
        <source>Dépose un dossier ici, ou</source>
        <translation>Drop a folder here, or</translation>
    </message>
    <message>
        <source>choisis-le</source>
        <translation>choose it</translation>
    </message>
    <message>
        <source>Tes apps</source>
        <translation>Your apps</translation>
    </message>
    <message>
        <source>clique pour écarter</source>
        <translation>click to leave out</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Lancer la première fouille</source>
        <translation>Start the first search</translation>
    </message>
    <message>
        <source>Montre-moi tes projets</source>
        <translation>Show me your projects</translation>
    </message>
    <message>
        <source>Voilà ce que j’ai trouvé</source>
        <translation>Here’s what I found</translation>
    </message>
    <message>
        <source>Ajoute au moins un sujet ou un projet</source>
        <translation>Add at least one topic or project</translation>
    </message>
    <message>
        <source>%1 sur 6 · au-delà, la fouille se dilue</source>
        <translation>%1 of 6 · beyond that, the search gets diluted</translation>
    </message>
    <message>
        <source>Retire un sujet pour en ajouter un</source>
        <translation>Remove a topic to add another</translation>
    </message>
    <message>
        <source>Ajoute un sujet ou une envie…</source>
        <translation>Add a topic or a wish…</translation>
    </message>
    <message>
        <source>aucun fichier de dépendances</source>
        <translation>no dependency file</translation>
    </message>
    <message>
        <source>Retirer %1</source>
        <translation>Remove %1</translation>
    </message>
    <message>
        <source>Choisis les dossiers de tes projets. Je lis seulement leurs fichiers de dépendances.</source>
        <translation>Choose your projects’ folders. I only read their dependency files.</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances suivies</source>
        <translation>
            <numerusform>%n dependency followed</numerusform>
            <numerusform>%n dependencies followed</numerusform>
        </translation>
    </message>
    <message>
        <source>Dépose leurs dossiers&#xa0;: je lis leurs dépendances pour suivre ta stack, rien d’autre.</source>
        <translation>Drop their folders: I read their dependencies to follow your stack, nothing else.</translation>
    </message>
    <message>
        <source>Lu sur ton ordi. Voilà où je chercherai&#xa0;: retire ce qui ne compte pas, ajoute ce qui manque.</source>
        <translation>Read on your computer. Here’s where I’ll look: remove what doesn’t matter, add what’s missing.</translation>
    </message>
    <message>
        <source>ton envie</source>
        <translation>your wish</translation>
    </message>
    <message>
        <source>%1 ajouté à tes sujets</source>
        <translation>%1 added to your topics</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::ReadyStep</name>
    <message>
        <source>Rien de solide cette fois. Je refouille lundi.</source>
        <translation>Nothing solid this time. I’ll search again on Monday.</translation>
    </message>
    <message>
        <source>Ouvrir pelko</source>
        <translation>Open pelko</translation>
    </message>
    <message numerus="yes">
        <source>Voir les %n sujets</source>
        <translation>
            <numerusform>See the topic</numerusform>
            <numerusform>See the %n topics</numerusform>
        </translation>
    </message>
    <message>
        <source>La fouille s’est arrêtée en route.</source>
        <translation>The search stopped along the way.</translation>
    </message>
    <message>
        <source>La première fouille n’a pas abouti.</source>
        <translation>The first search didn’t work out.</translation>
    </message>
    <message>
        <source>C’est prêt.</source>
        <translation>It’s ready.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Choisir une autre IA</source>
        <translation>Choose another AI</translation>
    </message>
    <message>
        <source>Ouvrir pelko quand même</source>
        <translation>Open pelko anyway</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets t’attendent dans À trier. Tu les tries au clavier&#xa0;: G, L, X.</source>
        <translation>
            <numerusform>%n topic is waiting for you in To sort. Sort it from the keyboard: G, L, X.</numerusform>
            <numerusform>%n topics are waiting for you in To sort. Sort them from the keyboard: G, L, X.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ton IA n’est pas prête&#xa0;: vérifie qu’elle est installée et connectée.</source>
        <translation>Your AI isn’t ready: check that it’s installed and signed in.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::SearchingStep</name>
    <message>
        <source>Ensuite, je fouille seul chaque lundi à 8:00.</source>
        <translation>After that, I search on my own every Monday at 8:00.</translation>
    </message>
    <message>
        <source>Je fouille pour toi</source>
        <translation>I’m searching for you</translation>
    </message>
    <message>
        <source>En général quelques minutes par projet%1. Je te préviens quand c’est prêt.</source>
        <translation>Usually a few minutes per project%1. I’ll let you know when it’s ready.</translation>
    </message>
</context>
<context>
    <name>pelko::base::FileWrite</name>
    <message>
        <source>Pelko n’a pas le droit d’écrire à cet endroit</source>
        <translation>Pelko is not allowed to write there</translation>
    </message>
    <message>
        <source>Le disque est en lecture seule</source>
        <translation>The disk is read-only</translation>
    </message>
    <message>
        <source>Le disque a signalé une erreur de lecture ou d’écriture</source>
        <translation>The disk reported a read or write error</translation>
    </message>
    <message>
        <source>Le dossier des données n’existe plus à cet endroit</source>
        <translation>The data folder no longer exists there</translation>
    </message>
    <message>
        <source>Le chemin du fichier n’est pas utilisable</source>
        <translation>The file’s path cannot be used</translation>
    </message>
    <message>
        <source>Le système manque de ressources pour ouvrir le fichier</source>
        <translation>The system lacks the resources to open the file</translation>
    </message>
    <message>
        <source>Erreur du système (%1)</source>
        <translation>System error (%1)</translation>
    </message>
    <message>
        <source>Plus de place sur le disque</source>
        <translation>No space left on the disk</translation>
    </message>
    <message>
        <source>Écriture interrompue sans raison donnée par le système</source>
        <translation>Writing stopped without the system giving a reason</translation>
    </message>
</context>
<context>
    <name>pelko::base::Updater</name>
    <message>
        <source>Tu es à jour</source>
        <translation>You’re up to date</translation>
    </message>
    <message>
        <source>pelko %1 est la dernière version.</source>
        <translation>pelko %1 is the latest version.</translation>
    </message>
    <message>
        <source>La mise à jour n’a pas pu s’installer</source>
        <translation>The update couldn’t be installed</translation>
    </message>
    <message>
        <source>pelko reste dans sa version actuelle. Je réessaierai à la prochaine vérification.</source>
        <translation>pelko stays on its current version. I’ll try again at the next check.</translation>
    </message>
    <message>
        <source>Je n’ai pas pu vérifier les mises à jour</source>
        <translation>I couldn’t check for updates</translation>
    </message>
    <message>
        <source>Vérifie ta connexion à Internet, puis réessaie.</source>
        <translation>Check your Internet connection, then try again.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::AccuracyCard</name>
    <message>
        <source>Le pelko apprend de toi</source>
        <translation>pelko learns from you</translation>
    </message>
    <message>
        <source>Surestime</source>
        <translation>Overrates</translation>
    </message>
    <message>
        <source>Sous-estime</source>
        <translation>Underrates</translation>
    </message>
    <message>
        <source>vise juste</source>
        <translation>spot on</translation>
    </message>
    <message>
        <source>Écart moyen entre ma note et la tienne, sur tes corrections et tes Bof / Utile / Pépite</source>
        <translation>Average gap between my score and yours, over your corrections and your Meh / Useful / Gem</translation>
    </message>
    <message numerus="yes">
        <source>d’écart avec tes notes, sur %n sujets</source>
        <translation>
            <numerusform>off from your scores, over %n topic</numerusform>
            <numerusform>off from your scores, over %n topics</numerusform>
        </translation>
    </message>
    <message>
        <source>Par rapport à %1&#xa0;: %2</source>
        <translation>Compared with %1: %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::DomainTimeCard</name>
    <message>
        <source>Le remplacer ›</source>
        <translation>Replace it ›</translation>
    </message>
    <message>
        <source> réglé à %1, aucun sujet traité sur la période.</source>
        <translation> set to %1, no topic handled over the period.</translation>
    </message>
    <message>
        <source>Rien de gardé sur la période.</source>
        <translation>Nothing kept over the period.</translation>
    </message>
    <message>
        <source>Tes domaines&#xa0;: prévu et réel</source>
        <translation>Your fields: planned and actual</translation>
    </message>
    <message>
        <source>1 case = 1 h · trait&#xa0;: prévu</source>
        <translation>1 box = 1 h · line: planned</translation>
    </message>
    <message>
        <source>1 case = %1 h · trait&#xa0;: prévu</source>
        <translation>1 box = %1 h · line: planned</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2 sur %3</source>
        <translation>%1: %2 of %3</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::GemsCard</name>
    <message>
        <source>Tout voir dans la Bibliothèque ›</source>
        <translation>See everything in the Library ›</translation>
    </message>
    <message>
        <source>Tes pépites</source>
        <translation>Your gems</translation>
    </message>
    <message>
        <source>adopté dans %1</source>
        <translation>adopted in %1</translation>
    </message>
    <message>
        <source>%1 sur la période</source>
        <translation>%1 over the period</translation>
    </message>
    <message>
        <source>Tes pépites · %1</source>
        <translation>Your gems · %1</translation>
    </message>
    <message>
        <source>★ Pépite</source>
        <translation>★ Gem</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::RegularityCard</name>
    <message>
        <source>Régularité</source>
        <translation>Regularity</translation>
    </message>
    <message>
        <source>autres jours</source>
        <translation>other days</translation>
    </message>
    <message>
        <source>/ sem.</source>
        <translation>/ wk</translation>
    </message>
    <message numerus="yes">
        <source>%n semaines</source>
        <translation>
            <numerusform>%n week</numerusform>
            <numerusform>%n weeks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::ReportCard</name>
    <message>
        <source>ÇA MONTE</source>
        <translation>ON THE RISE</translation>
    </message>
    <message>
        <source>À SURVEILLER</source>
        <translation>TO WATCH</translation>
    </message>
    <message>
        <source>Rien de marquant cette période.</source>
        <translation>Nothing notable this period.</translation>
    </message>
    <message>
        <source>Rien à signaler.</source>
        <translation>Nothing to report.</translation>
    </message>
    <message>
        <source>Part de tes décisions qui suivent ma note&#xa0;: gardé à 6 et plus, écarté en dessous.</source>
        <translation>Share of your decisions that follow my score: kept at 6 and above, set aside below.</translation>
    </message>
    <message>
        <source>Marque «&#xa0;Pépite&#xa0;» les sujets qui valaient vraiment le coup, dans la Bibliothèque&#xa0;: ils apparaîtront ici.</source>
        <translation>Mark the topics that were really worth it as “Gem” in the Library: they’ll show up here.</translation>
    </message>
    <message>
        <source>d’affilée. Un pétale par jour&#xa0;: sa longueur = ton temps moyen ce jour-là, sur 4 semaines.</source>
        <translation>in a row. One petal per day: its length = your average time that day, over 4 weeks.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::ReportPending</name>
    <message>
        <source>Ton premier bilan arrive bientôt.</source>
        <translation>Your first report is coming soon.</translation>
    </message>
    <message>
        <source>Voir un bilan d’exemple</source>
        <translation>See a sample report</translation>
    </message>
    <message numerus="yes">
        <source>Il me faut au moins %n sujets faits pour te dire quelque chose de juste.</source>
        <translation>
            <numerusform>I need at least %n done topic to tell you something accurate.</numerusform>
            <numerusform>I need at least %n done topics to tell you something accurate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets faits sur %1</source>
        <translation>
            <numerusform>%n topic done out of %1</numerusform>
            <numerusform>%n topics done out of %1</numerusform>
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
        <translation>Chosen</translation>
    </message>
</context>
<context>
    <name>pelko::share::ProjectChips</name>
    <message>
        <source>Pour quel projet&#xa0;?</source>
        <translation>For which project?</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareCommandLine</name>
    <message>
        <source>Il manque le titre après --title.</source>
        <translation>The title is missing after --title.</translation>
    </message>
    <message>
        <source>Option inconnue&#xa0;: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>Utilisation&#xa0;: pelko-share [--title TITRE] LIEN|FICHIER|TEXTE…
Garde une page, un fichier ou un texte pour la prochaine fouille de pelko.
Un texte peut aussi arriver sur l’entrée standard&#xa0;: echo &quot;…&quot; | pelko-share

  --title TITRE   le titre de ce que tu partages
  -h, --help      affiche cette aide
</source>
        <translation>Usage: pelko-share [--title TITLE] LINK|FILE|TEXT…
Keeps a page, a file or a text for pelko’s next search.
A text can also come on standard input: echo &quot;…&quot; | pelko-share

  --title TITLE   the title of what you share
  -h, --help      shows this help
</translation>
    </message>
    <message>
        <source>%1 est un dossier&#xa0;: je ne partage que des liens, des fichiers et du texte.</source>
        <translation>%1 is a folder: I only share links, files and text.</translation>
    </message>
    <message>
        <source>%1 n’est pas un fichier ordinaire&#xa0;: je ne le lis pas et ne le partage pas.</source>
        <translation>%1 is not a regular file: I won’t read it or share it.</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareModel</name>
    <message>
        <source>Je n’ai pas pu le transmettre à pelko. Ouvre pelko une fois, puis réessaie.</source>
        <translation>I couldn’t pass it on to pelko. Open pelko once, then try again.</translation>
    </message>
    <message>
        <source>Ton disque est plein&#xa0;: je n’ai pas pu le garder pour pelko. Libère un peu de place, puis réessaie.</source>
        <translation>Your disk is full: I couldn’t keep it for pelko. Free up some space, then try again.</translation>
    </message>
    <message>
        <source>C’est trop long pour pelko (plus de 8 Mo)&#xa0;: raccourcis ton pourquoi, puis réessaie.</source>
        <translation>That’s too long for pelko (over 8 MB): shorten your why, then try again.</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareSheet</name>
    <message>
        <source>pelko — À étudier à la prochaine fouille</source>
        <translation>pelko — To study at the next search</translation>
    </message>
    <message>
        <source>À étudier à la prochaine fouille</source>
        <translation>To study at the next search</translation>
    </message>
    <message>
        <source>J’ai aussi le texte de la page, tel que tu le vois.</source>
        <translation>I also have the page’s text, as you see it.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Dépose ici un lien, un fichier ou un texte.</source>
        <translation>Drop a link, a file or a text here.</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)&#xa0;: ce que tu veux en tirer</source>
        <translation>Why? (optional): what you want out of it</translation>
    </message>
</context>
<context>
    <name>pelko::share::StandardInput</name>
    <message>
        <source>Le texte reçu sur l’entrée standard dépasse %1 Mo&#xa0;: je ne le partage pas.</source>
        <translation>The text received on standard input is over %1 MB: I won’t share it.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::NextSearchPanel</name>
    <message>
        <source>Prochaine fouille</source>
        <translation>Next search</translation>
    </message>
    <message>
        <source>Changer les jours et l’heure</source>
        <translation>Change the days and time</translation>
    </message>
    <message>
        <source>Ce que je fouille</source>
        <translation>What I search</translation>
    </message>
    <message>
        <source>Ton territoire ›</source>
        <translation>Your territory ›</translation>
    </message>
    <message>
        <source>Tout étudier maintenant</source>
        <translation>Study everything now</translation>
    </message>
    <message>
        <source>Colle un lien ou tape une idée…</source>
        <translation>Paste a link or type an idea…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Rien en attente.</source>
        <translation>Nothing waiting.</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>FOUILLE EN COURS</source>
        <translation>SEARCH IN PROGRESS</translation>
    </message>
    <message>
        <source>PROCHAINE FOUILLE</source>
        <translation>NEXT SEARCH</translation>
    </message>
    <message>
        <source>En cours…</source>
        <translation>In progress…</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Search now</translation>
    </message>
    <message>
        <source>Ce que tu m’as confié · %1</source>
        <translation>What you handed me · %1</translation>
    </message>
    <message>
        <source>Tes apps</source>
        <translation>Your apps</translation>
    </message>
    <message>
        <source>Choisir les apps et les outils dont je tiens compte</source>
        <translation>Choose the apps and tools I take into account</translation>
    </message>
    <message>
        <source>Rayon</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>clique pour écarter</source>
        <translation>click to leave out</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances</source>
        <translation>
            <numerusform>%n dependency</numerusform>
            <numerusform>%n dependencies</numerusform>
        </translation>
    </message>
    <message>
        <source>Un lien, un fichier ou une idée à creuser&#xa0;: ajoute-le ici, avec &lt;b&gt;%1&lt;/b&gt; ou depuis l’icône de pelko. Je l’étudierai à cette fouille.</source>
        <translation>A link, a file or an idea to dig into: add it here, with &lt;b&gt;%1&lt;/b&gt; or from the pelko icon. I’ll study it at this search.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::PendingRow</name>
    <message>
        <source>Étudier</source>
        <translation>Study</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>L’étudier maintenant, sans attendre la fouille</source>
        <translation>Study it now, without waiting for the search</translation>
    </message>
    <message>
        <source>Sans projet</source>
        <translation>No project</translation>
    </message>
    <message>
        <source>+ Ajouter un pourquoi</source>
        <translation>+ Add a why</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? ce que tu veux en tirer</source>
        <translation>Why? what you want out of it</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::ScheduleEditor</name>
    <message>
        <source>Passages du pelko</source>
        <translation>pelko’s runs</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Heure de la fouille</source>
        <translation>Search time</translation>
    </message>
</context>
<context>
    <name>pelko::ui::capture::MenuBarPanel</name>
    <message>
        <source>  Ajouter un sujet</source>
        <translation>  Add a topic</translation>
    </message>
    <message>
        <source>Ouvrir pelko</source>
        <translation>Open pelko</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Un lien vient d’être copié</source>
        <translation>A link was just copied</translation>
    </message>
    <message>
        <source>pelko ne le lit que si tu le colles</source>
        <translation>pelko only reads it if you paste it</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Colle, glisse ou tape une idée…</source>
        <translation>Paste, drag or type an idea…</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Je l’étudie à la prochaine fouille.</source>
        <translation>I’ll study it at the next search.</translation>
    </message>
    <message>
        <source>Étudier maintenant</source>
        <translation>Study now</translation>
    </message>
    <message>
        <source>Aucun projet</source>
        <translation>No project</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)&#xa0;: ce que tu veux en tirer</source>
        <translation>Why? (optional): what you want out of it</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;?</source>
        <translation>Why?</translation>
    </message>
    <message>
        <source>Ajouté&#xa0;: %1</source>
        <translation>Added: %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AddToolPopover</name>
    <message>
        <source>Un outil que tu utilises</source>
        <translation>A tool you use</translation>
    </message>
    <message>
        <source>Canva, Notion, Miro…</source>
        <translation>Canva, Notion, Miro…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Même s’il n’est pas installé&#xa0;: un site, une app web…</source>
        <translation>Even if it isn’t installed: a site, a web app…</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AgentSetupTile</name>
    <message>
        <source>Installer</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Autoriser pelko</source>
        <translation>Allow pelko</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Rouvrir la page</source>
        <translation>Reopen the page</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Copier les commandes</source>
        <translation>Copy the commands</translation>
    </message>
    <message>
        <source>En attente…</source>
        <translation>Waiting…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Signed in</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AppsGrid</name>
    <message>
        <source>Tes apps et outils</source>
        <translation>Your apps and tools</translation>
    </message>
    <message>
        <source>Le retirer</source>
        <translation>Remove it</translation>
    </message>
    <message>
        <source>Ajouter un outil</source>
        <translation>Add a tool</translation>
    </message>
    <message>
        <source>Le reprendre</source>
        <translation>Take it back</translation>
    </message>
    <message>
        <source>L’écarter</source>
        <translation>Leave it out</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefPending</name>
    <message>
        <source>Je n’ai pas pu écrire la fiche.</source>
        <translation>I couldn’t write the brief.</translation>
    </message>
    <message>
        <source>Les sources n’ont pas répondu, ou ton IA non plus.</source>
        <translation>The sources didn’t answer, or your AI didn’t either.</translation>
    </message>
    <message>
        <source>J’écris la fiche de lecture…</source>
        <translation>I’m writing the reading brief…</translation>
    </message>
    <message>
        <source>Je relis les sources · environ une minute</source>
        <translation>I’m rereading the sources · about a minute</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Try again</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefReading</name>
    <message>
        <source>SUR CETTE FICHE</source>
        <translation>ON THIS BRIEF</translation>
    </message>
    <message>
        <source>%1 de lecture</source>
        <translation>%1 of reading</translation>
    </message>
    <message numerus="yes">
        <source>%n sources relues</source>
        <translation>
            <numerusform>%n source checked</numerusform>
            <numerusform>%n sources checked</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefView</name>
    <message>
        <source>L’essentiel</source>
        <translation>The essentials</translation>
    </message>
    <message>
        <source>Le détail</source>
        <translation>The details</translation>
    </message>
    <message>
        <source>Pour %1</source>
        <translation>For %1</translation>
    </message>
    <message>
        <source>Pour toi</source>
        <translation>For you</translation>
    </message>
    <message>
        <source>Ce qui reste flou</source>
        <translation>What’s still unclear</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Fiche de lecture · %1</source>
        <translation>Reading brief · %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sources relues</source>
        <translation>
            <numerusform>%n source checked</numerusform>
            <numerusform>%n sources checked</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CorrectionEditor</name>
    <message>
        <source>TA NOTE</source>
        <translation>YOUR SCORE</translation>
    </message>
    <message>
        <source>Ou dis-le avec tes mots…</source>
        <translation>Or say it in your own words…</translation>
    </message>
    <message>
        <source>Retirer ma note</source>
        <translation>Remove my score</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Combien ça vaut pour toi&#xa0;?</source>
        <translation>How much is it worth to you?</translation>
    </message>
    <message>
        <source>Le pelko a mis %1. Ta note ne change rien à ce sujet-ci&#xa0;: elle lui apprend à mieux noter les prochains.</source>
        <translation>pelko gave it %1. Your score changes nothing for this topic: it teaches it to score the next ones better.</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)</source>
        <translation>Why? (optional)</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CriteriaRow</name>
    <message>
        <source>Pourquoi cette note</source>
        <translation>Why this score</translation>
    </message>
    <message>
        <source>Impact</source>
        <translation>Impact</translation>
    </message>
    <message>
        <source>Utilisable</source>
        <translation>Usable</translation>
    </message>
    <message>
        <source>Nouveauté</source>
        <translation>Novelty</translation>
    </message>
    <message>
        <source>Fiabilité</source>
        <translation>Reliability</translation>
    </message>
    <message>
        <source>Donne ta propre note&#xa0;: le pelko en tient compte aux prochaines fouilles</source>
        <translation>Give your own score: pelko takes it into account in the next searches</translation>
    </message>
    <message>
        <source>Ta note&#xa0;: %1</source>
        <translation>Your score: %1</translation>
    </message>
    <message>
        <source>Pas d’accord&#xa0;?</source>
        <translation>Disagree?</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CriterionGauge</name>
    <message>
        <source>%1 %2 sur 5</source>
        <translation>%1 %2 out of 5</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::DeepenButton</name>
    <message>
        <source>Copié · colle-le avec %1</source>
        <translation>Copied · paste it with %1</translation>
    </message>
    <message>
        <source>Approfondir avec Claude</source>
        <translation>Dig deeper with Claude</translation>
    </message>
    <message>
        <source>Approfondir avec ChatGPT</source>
        <translation>Dig deeper with ChatGPT</translation>
    </message>
    <message>
        <source>Lancer dans Claude Code</source>
        <translation>Start in Claude Code</translation>
    </message>
    <message>
        <source>Lancer dans Codex</source>
        <translation>Start in Codex</translation>
    </message>
    <message>
        <source>Ouvre le terminal dans le dossier du projet.</source>
        <translation>Opens the terminal in the project’s folder.</translation>
    </message>
    <message>
        <source>le terminal ne répond pas.</source>
        <translation>the terminal doesn’t answer.</translation>
    </message>
    <message>
        <source>ce dossier est fermé dans ton territoire.</source>
        <translation>this folder is closed in your territory.</translation>
    </message>
    <message>
        <source>le terminal choisi est introuvable.</source>
        <translation>the chosen terminal can’t be found.</translation>
    </message>
    <message>
        <source>Lancement impossible</source>
        <translation>Can’t start</translation>
    </message>
    <message>
        <source>Aucun navigateur ne s’est ouvert</source>
        <translation>No browser opened</translation>
    </message>
    <message>
        <source>Le sujet est copié. Ouvre %1 dans ton navigateur, puis colle-le avec %2.</source>
        <translation>The topic is copied. Open %1 in your browser, then paste it with %2.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copie le sujet et ouvre une conversation&#xa0;: colle-le, rien ne part sans toi.</source>
        <translation>Copies the topic and opens a conversation: paste it, nothing leaves without you.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::KeyedButton</name>
    <message>
        <source>Touche %1</source>
        <translation>Key %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::ScoreChip</name>
    <message>
        <source>La note du pelko</source>
        <translation>pelko’s score</translation>
    </message>
    <message>
        <source>%1 sur 10</source>
        <translation>%1 out of 10</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::SiteChip</name>
    <message>
        <source>Sur mon réseau (chez moi, au bureau)</source>
        <translation>On my network (at home, at work)</translation>
    </message>
    <message>
        <source>· sur ton réseau</source>
        <translation>· on your network</translation>
    </message>
    <message>
        <source>Retirer %1</source>
        <translation>Remove %1</translation>
    </message>
    <message>
        <source>je regarde…</source>
        <translation>looking…</translation>
    </message>
    <message>
        <source>· je lis ses nouveautés</source>
        <translation>· I read what’s new there</translation>
    </message>
    <message>
        <source>· je cherche dedans</source>
        <translation>· I search in it</translation>
    </message>
    <message>
        <source>· injoignable, je réessaie à la prochaine fouille</source>
        <translation>· unreachable, I’ll try again at the next search</translation>
    </message>
    <message>
        <source>· je regarde à la prochaine fouille</source>
        <translation>· I’ll look at the next search</translation>
    </message>
    <message>
        <source>Je n’ai pas pu joindre ce site pour trouver ses nouveautés&#xa0;: je réessaie à la prochaine fouille.</source>
        <translation>I couldn’t reach this site to find what’s new: I’ll try again at the next search.</translation>
    </message>
    <message>
        <source>Ce site publie ses nouveautés&#xa0;: je les lis toutes à chaque fouille, sans passer par ton IA.</source>
        <translation>This site publishes what’s new: I read all of it at each search, without going through your AI.</translation>
    </message>
    <message>
        <source>Ce site ne publie pas ses nouveautés&#xa0;: ton IA cherche dedans en premier.</source>
        <translation>This site doesn’t publish what’s new: your AI searches it first.</translation>
    </message>
    <message>
        <source>Sur ton réseau&#xa0;: je le lis même s’il n’est pas sur internet.</source>
        <translation>On your network: I read it even though it isn’t on the internet.</translation>
    </message>
    <message>
        <source>Il est chez toi ou au bureau&#xa0;? Dis-le-moi d’un clic droit&#xa0;: «&#xa0;Sur mon réseau&#xa0;».</source>
        <translation>Is it at home or at work? Tell me with a right-click: “On my network”.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TopicHeader</name>
    <message>
        <source>Titre et description seulement</source>
        <translation>Title and description only</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TopicInspector</name>
    <message>
        <source>Pourquoi pour toi</source>
        <translation>Why for you</translation>
    </message>
    <message>
        <source>Premier pas</source>
        <translation>First step</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TriageCard</name>
    <message>
        <source>Pourquoi pour toi</source>
        <translation>Why for you</translation>
    </message>
    <message>
        <source>Premier pas</source>
        <translation>First step</translation>
    </message>
    <message>
        <source>En détail</source>
        <translation>In detail</translation>
    </message>
    <message>
        <source>Ce que ça change</source>
        <translation>What it changes</translation>
    </message>
    <message>
        <source>Effort et risques</source>
        <translation>Effort and risks</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Sources</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TriageHint</name>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Premier tri</source>
        <translation>First sort</translation>
    </message>
    <message>
        <source>Noté&#xa0;: </source>
        <translation>Noted: </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TrustLine</name>
    <message>
        <source>J’envoie à %1 seulement ça&#xa0;: le fichier de dépendances de chaque projet, le nom de tes apps, tes sujets, tes sites et tes notes. Rien d’autre de ton ordi.</source>
        <translation>I send %1 only this: each project’s dependency file, the names of your apps, your topics, your sites and your notes. Nothing else from your computer.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TrustedSitesRow</name>
    <message>
        <source>Tes sites de référence</source>
        <translation>Your reference sites</translation>
    </message>
    <message>
        <source>Je les regarde en premier à chaque fouille, puis j’élargis au reste du web.</source>
        <translation>I look at them first at each search, then widen to the rest of the web.</translation>
    </message>
    <message>
        <source>Un site que tu lis souvent…</source>
        <translation>A site you read often…</translation>
    </message>
    <message>
        <source>Un site que tu lis souvent</source>
        <translation>A site you read often</translation>
    </message>
    <message>
        <source>Ce site est déjà dans ta liste</source>
        <translation>This site is already in your list</translation>
    </message>
    <message>
        <source>%1 ajouté&#xa0;: %2</source>
        <translation>%1 added: %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::feedback::FeedbackForm</name>
    <message>
        <source>Retirer l’image</source>
        <translation>Remove the image</translation>
    </message>
    <message>
        <source>Envoyer un retour</source>
        <translation>Send feedback</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Sujet du retour</source>
        <translation>Feedback subject</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Capturer pelko</source>
        <translation>Capture pelko</translation>
    </message>
    <message>
        <source>Ajouter des images…</source>
        <translation>Add images…</translation>
    </message>
    <message>
        <source>Joindre la version de pelko, du système et l’IA utilisée</source>
        <translation>Attach the versions of pelko and the system, and the AI used</translation>
    </message>
    <message>
        <source>Aucun sujet, aucun fichier.</source>
        <translation>No subject, no file.</translation>
    </message>
    <message>
        <source>Envoyer avec</source>
        <translation>Send with</translation>
    </message>
    <message>
        <source>Messagerie</source>
        <translation>Mail app</translation>
    </message>
    <message>
        <source>Préparer l’e-mail</source>
        <translation>Prepare the e-mail</translation>
    </message>
    <message>
        <source>Joindre des images</source>
        <translation>Attach images</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic *.avif)</source>
        <translation>Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic *.avif)</translation>
    </message>
    <message>
        <source>Joindre</source>
        <translation>Attach</translation>
    </message>
    <message>
        <source>Préparer l’e-mail (%1)</source>
        <translation>Prepare the e-mail (%1)</translation>
    </message>
    <message>
        <source>Ce qui marche, ce qui coince, ce qui manque&#xa0;: tout aide. Le message s’ouvre prêt, tu l’envoies toi-même.</source>
        <translation>What works, what’s stuck, what’s missing: it all helps. The message opens ready, you send it yourself.</translation>
    </message>
    <message>
        <source>Ou glisse des images ici. «&#xa0;Capturer pelko&#xa0;» joint la fenêtre de pelko telle qu’elle était à l’ouverture de ce formulaire.</source>
        <translation>Or drag images here. “Capture pelko” attaches pelko’s window as it was when this form opened.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::inbox::DecisionGhost</name>
    <message>
        <source>Gardé · Programme</source>
        <translation>Kept · Program</translation>
    </message>
    <message>
        <source>Plus tard · Réserve</source>
        <translation>Later · Reserve</translation>
    </message>
    <message>
        <source>Écarté</source>
        <translation>Set aside</translation>
    </message>
</context>
<context>
    <name>pelko::ui::inbox::TriageBar</name>
    <message>
        <source>Touche %1</source>
        <translation>Key %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::MainWindow</name>
    <message>
        <source>Période</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>Add a topic</translation>
    </message>
    <message>
        <source>Ajouter un sujet (%1)</source>
        <translation>Add a topic (%1)</translation>
    </message>
    <message>
        <source>Carte agrandie</source>
        <translation>Card enlarged</translation>
    </message>
    <message>
        <source>Carte réduite</source>
        <translation>Card reduced</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::SearchField</name>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Effacer la recherche</source>
        <translation>Clear the search</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::SearchResults</name>
    <message>
        <source>Résultats de la recherche</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>Ni dans la pile, ni au programme, ni en réserve, ni dans la bibliothèque.</source>
        <translation>Not in the pile, the program, the reserve or the library.</translation>
    </message>
    <message>
        <source>Effacer la recherche</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>Aucun sujet pour «&#xa0;%1&#xa0;».</source>
        <translation>No topic for “%1”.</translation>
    </message>
    <message>
        <source>Ajouter «&#xa0;%1&#xa0;» à fouiller</source>
        <translation>Add “%1” to search</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets trouvés</source>
        <translation>
            <numerusform>%n topic found</numerusform>
            <numerusform>%n topics found</numerusform>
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
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::Sidebar</name>
    <message>
        <source>Rubriques</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Réglages (%1)</source>
        <translation>Settings (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n topic to sort</numerusform>
            <numerusform>%n topics to sort</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets au programme</source>
        <translation>
            <numerusform>%n topic in the program</numerusform>
            <numerusform>%n topics in the program</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets en réserve</source>
        <translation>
            <numerusform>%n topic in reserve</numerusform>
            <numerusform>%n topics in reserve</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets faits</source>
        <translation>
            <numerusform>%n topic done</numerusform>
            <numerusform>%n topics done</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::WeekRing</name>
    <message>
        <source>%1 % de la semaine</source>
        <translation>%1 % of the week</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::WeekTile</name>
    <message>
        <source>Ta semaine</source>
        <translation>Your week</translation>
    </message>
    <message>
        <source>Fouille en cours</source>
        <translation>Searching</translation>
    </message>
    <message>
        <source>Prochaine fouille</source>
        <translation>Next search</translation>
    </message>
    <message>
        <source>Ta semaine&#xa0;: %1, %2</source>
        <translation>Your week: %1, %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::ActionCapsule</name>
    <message>
        <source>Touche %1</source>
        <translation>Key %1</translation>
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
        <translation>%1 read</translation>
    </message>
    <message>
        <source>%1 prévues</source>
        <translation>%1 planned</translation>
    </message>
    <message>
        <source>%1 libres</source>
        <translation>%1 free</translation>
    </message>
    <message>
        <source>sur %1</source>
        <translation>of %1</translation>
    </message>
    <message numerus="yes">
        <source> · %n passent à la semaine prochaine</source>
        <translation>
            <numerusform> · %n moves to next week</numerusform>
            <numerusform> · %n move to next week</numerusform>
        </translation>
    </message>
    <message>
        <source>Budget de la semaine</source>
        <translation>Week’s budget</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::ProgramTimeline</name>
    <message>
        <source>Fin du programme · %1 de marge</source>
        <translation>End of the program · %1 to spare</translation>
    </message>
    <message>
        <source>SEMAINE PROCHAINE</source>
        <translation>NEXT WEEK</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::UrgentTag</name>
    <message>
        <source>URGENT</source>
        <translation>URGENT</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::AppearancePane</name>
    <message>
        <source>Apparence</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Accent</translation>
    </message>
    <message>
        <source>La couleur des priorités et de l’action principale. Les galeries se recomposent pour ne jamais s’y confondre.</source>
        <translation>The colour of priorities and of the main action. The galleries recompose so they never blend with it.</translation>
    </message>
    <message>
        <source>Langue du système</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Celle de l’interface et des résumés que j’écris. Les sujets gardent la langue de leur source.</source>
        <translation>The one of the interface and of the summaries I write. Topics keep the language of their source.</translation>
    </message>
    <message>
        <source>pelko doit redémarrer pour changer de langue.</source>
        <translation>pelko needs to restart to change language.</translation>
    </message>
    <message>
        <source>Redémarrer</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>pelko n’a pas pu redémarrer. Quitte-le et rouvre-le pour changer de langue.</source>
        <translation>pelko couldn’t restart. Quit it and open it again to change language.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::CapturePane</name>
    <message>
        <source>Rétablir</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Ouvre la capture depuis n’importe quelle app. Change-le s’il entre en conflit avec une autre app.</source>
        <translation>Opens the capture from any app. Change it if it clashes with another app.</translation>
    </message>
    <message>
        <source>Raccourci de capture</source>
        <translation>Capture shortcut</translation>
    </message>
    <message>
        <source>Lien copié</source>
        <translation>Copied link</translation>
    </message>
    <message>
        <source>Quand tu viens de copier un lien, la capture te le propose en tête. Pour la page ouverte dans ton navigateur, copie son adresse (Ctrl+L puis Ctrl+C) avant d’ouvrir la capture.</source>
        <translation>When you have just copied a link, the capture offers it at the top. For the page open in your browser, copy its address (Ctrl+L then Ctrl+C) before opening the capture.</translation>
    </message>
    <message>
        <source>Indisponible sous Wayland&#xa0;: aucune app ne peut y écouter un raccourci sur tout le bureau. Ouvre la capture depuis l’icône de pelko.</source>
        <translation>Not available under Wayland: no app can listen to a desktop-wide shortcut there. Open the capture from the pelko icon.</translation>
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
        <translation>The one that searches and judges for you, with your subscription. What I send it doesn’t change.</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Ouvrir pelko au démarrage de ton ordi</source>
        <translation>Open pelko when your computer starts</translation>
    </message>
    <message>
        <source>Il fouille à l’heure prévue sans que tu aies à l’ouvrir.</source>
        <translation>It searches at the planned time without you having to open it.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Envoyer un retour…</source>
        <translation>Send feedback…</translation>
    </message>
    <message>
        <source>Un problème, une idée</source>
        <translation>A problem, an idea</translation>
    </message>
    <message>
        <source>Ton logiciel de messagerie s’ouvre avec le message prêt.</source>
        <translation>Your mail app opens with the message ready.</translation>
    </message>
    <message>
        <source>«&#xa0;Lancer dans %1&#xa0;» ouvre ce terminal dans le dossier du projet.</source>
        <translation>“Start in %1” opens this terminal in the project’s folder.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::NotificationsPane</name>
    <message>
        <source>Lundi</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Mardi</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Mercredi</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Jeudi</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Vendredi</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Samedi</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Dimanche</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Autoriser</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>Notifications de pelko</source>
        <translation>pelko notifications</translation>
    </message>
    <message>
        <source>À la fin d’une fouille</source>
        <translation>At the end of a search</translation>
    </message>
    <message>
        <source>Rappel du programme</source>
        <translation>Program reminder</translation>
    </message>
    <message>
        <source>S’il reste des sujets au programme de la semaine.</source>
        <translation>If topics are left in the week’s program.</translation>
    </message>
    <message>
        <source>Jour du rappel</source>
        <translation>Reminder day</translation>
    </message>
    <message>
        <source>Heure du rappel</source>
        <translation>Reminder time</translation>
    </message>
    <message>
        <source>Quand</source>
        <translation>When</translation>
    </message>
    <message>
        <source>Ton ordi laisse pelko te prévenir.</source>
        <translation>Your computer lets pelko let you know.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Une seule notification par fouille. Si un sujet urgent sort (faille ou casse qui touche un projet), elle commence par lui. «&#xa0;Seulement si urgent&#xa0;» ne te dérange que dans ce cas.</source>
        <translation>One notification per search. If an urgent topic comes up (a flaw or a breaking change that touches a project), it starts with it. “Only if urgent” only bothers you in that case.</translation>
    </message>
    <message>
        <source>Ton ordi attend ta réponse&#xa0;: sans elle, aucune notification ne s’affiche.</source>
        <translation>Your computer is waiting for your answer: without it, no notification shows.</translation>
    </message>
    <message>
        <source>Refusées sur ton ordi&#xa0;: aucun service de notifications ne répond sur ton bureau.</source>
        <translation>Refused on your computer: no notification service answers on your desktop.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::SettingsPanel</name>
    <message>
        <source>Réglages</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fermer (%1)</source>
        <translation>Close (%1)</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::ShortcutRecorder</name>
    <message>
        <source>Tape ton raccourci…</source>
        <translation>Type your shortcut…</translation>
    </message>
    <message>
        <source>%1 est déjà pris par une autre app&#xa0;: ton raccourci reste %2.</source>
        <translation>%1 is already taken by another app: your shortcut stays %2.</translation>
    </message>
    <message>
        <source>%1 n’existe pas sur ton clavier&#xa0;: ton raccourci reste %2.</source>
        <translation>%1 doesn’t exist on your keyboard: your shortcut stays %2.</translation>
    </message>
    <message>
        <source>Raccourci de capture&#xa0;: %1</source>
        <translation>Capture shortcut: %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::WatchPane</name>
    <message>
        <source>Ton temps</source>
        <translation>Your time</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>Temps de veille par semaine</source>
        <translation>Watch time per week</translation>
    </message>
    <message>
        <source>10 h</source>
        <translation>10 h</translation>
    </message>
    <message>
        <source>Passages du pelko</source>
        <translation>pelko’s runs</translation>
    </message>
    <message>
        <source>Jours</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Ce qu’il cherche</source>
        <translation>What it looks for</translation>
    </message>
    <message>
        <source>Ouvrir Ton territoire</source>
        <translation>Open Your territory</translation>
    </message>
    <message>
        <source>Projets, sujets, rayon de fouille</source>
        <translation>Projects, topics, search radius</translation>
    </message>
    <message numerus="yes">
        <source>%n projets</source>
        <translation>
            <numerusform>%n project</numerusform>
            <numerusform>%n projects</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets suivis</source>
        <translation>
            <numerusform>%n topic followed</numerusform>
            <numerusform>%n topics followed</numerusform>
        </translation>
    </message>
    <message>
        <source>Fixe la taille du programme&#xa0;: ce qui dépasse passe à la semaine suivante.</source>
        <translation>Sets the size of the program: what goes over moves to the next week.</translation>
    </message>
    <message>
        <source>Ton ordi doit être allumé&#xa0;; sinon je te propose la fouille au réveil.</source>
        <translation>Your computer must be on; otherwise I offer you the search when it wakes up.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::AccessCard</name>
    <message>
        <source>Ce qu’il a le droit de lire</source>
        <translation>What it’s allowed to read</translation>
    </message>
    <message>
        <source>Tout, sauf…</source>
        <translation>Everything, except…</translation>
    </message>
    <message>
        <source>Seulement…</source>
        <translation>Only…</translation>
    </message>
    <message>
        <source>Rien de fermé pour l’instant.</source>
        <translation>Nothing closed for now.</translation>
    </message>
    <message>
        <source>+ Fermer un dossier ou un site</source>
        <translation>+ Close a folder or a site</translation>
    </message>
    <message>
        <source>+ Ajouter un projet</source>
        <translation>+ Add a project</translation>
    </message>
    <message numerus="yes">
        <source>et %n autres ›</source>
        <translation>
            <numerusform>and %n more ›</numerusform>
            <numerusform>and %n more ›</numerusform>
        </translation>
    </message>
    <message>
        <source>Il lit tout ce que tu lui ouvres, sauf&#xa0;:</source>
        <translation>It reads everything you open to it, except:</translation>
    </message>
    <message>
        <source>Tes projets. Il ne lit que les fichiers de dépendances de leurs dossiers&#xa0;; un projet sans dossier est fouillé d’après sa description.</source>
        <translation>Your projects. It only reads the dependency files of their folders; a project without a folder is searched from its description.</translation>
    </message>
    <message>
        <source>Aucun dossier&#xa0;: la fouille reste générale.</source>
        <translation>No folder: the search stays general.</translation>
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
        <translation>Closed to pelko</translation>
    </message>
    <message>
        <source>Un site ou un mot-clé d’adresse…</source>
        <translation>A site or an address keyword…</translation>
    </message>
    <message>
        <source>Fermer un site ou un dossier</source>
        <translation>Close a site or a folder</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>Choose a folder…</translation>
    </message>
    <message>
        <source>Un dossier fermé n’est jamais lu, ni par la fouille ni par les pré-études. Ses sous-dossiers aussi. Un site fermé n’est jamais cité comme source.</source>
        <translation>A closed folder is never read, neither by the search nor by the pre-studies. Nor are its subfolders. A closed site is never cited as a source.</translation>
    </message>
    <message>
        <source>aucune exception</source>
        <translation>no exception</translation>
    </message>
    <message numerus="yes">
        <source>%n exceptions</source>
        <translation>
            <numerusform>%n exception</numerusform>
            <numerusform>%n exceptions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainEditor</name>
    <message>
        <source>Retirer</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>+ Nouveau domaine</source>
        <translation>+ New field</translation>
    </message>
    <message>
        <source>Nouveau domaine</source>
        <translation>New field</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainsCard</name>
    <message>
        <source>Tes domaines</source>
        <translation>Your fields</translation>
    </message>
    <message>
        <source>Glisse un sommet pour régler son poids · clique un domaine pour le remplacer</source>
        <translation>Drag a corner to set its weight · click a field to replace it</translation>
    </message>
    <message>
        <source>Pourquoi 6 au maximum&#xa0;? Au-delà, chaque domaine pèse trop peu et la fouille se dilue. Les autres restent ici, à un clic.</source>
        <translation>Why 6 at most? Beyond that, each field weighs too little and the search gets diluted. The others stay here, a click away.</translation>
    </message>
    <message>
        <source>Pourquoi 6 au maximum&#xa0;?</source>
        <translation>Why 6 at most?</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainsModel</name>
    <message>
        <source>Agents IA</source>
        <translation>AI agents</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Swift et SwiftUI</source>
        <translation>Swift and SwiftUI</translation>
    </message>
    <message>
        <source>Design produit</source>
        <translation>Product design</translation>
    </message>
    <message>
        <source>Design systems</source>
        <translation>Design systems</translation>
    </message>
    <message>
        <source>Web front</source>
        <translation>Web front end</translation>
    </message>
    <message>
        <source>Web perf</source>
        <translation>Web perf</translation>
    </message>
    <message>
        <source>Sécurité mobile</source>
        <translation>Mobile security</translation>
    </message>
    <message>
        <source>Data viz</source>
        <translation>Data viz</translation>
    </message>
    <message>
        <source>DevOps et CI</source>
        <translation>DevOps and CI</translation>
    </message>
    <message>
        <source>3D et Blender</source>
        <translation>3D and Blender</translation>
    </message>
    <message>
        <source>Expo et React Native</source>
        <translation>Expo and React Native</translation>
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
        <translation>%1 of %2 · the weight of each in the search</translation>
    </message>
    <message>
        <source>Ajouter un domaine</source>
        <translation>Add a field</translation>
    </message>
    <message>
        <source>Remplacer «&#xa0;%1&#xa0;» par</source>
        <translation>Replace “%1” with</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::InterestRadar</name>
    <message>
        <source>+ Ajouter</source>
        <translation>+ Add</translation>
    </message>
    <message>
        <source>Tes domaines</source>
        <translation>Your fields</translation>
    </message>
    <message>
        <source>%1, poids %2</source>
        <translation>%1, weight %2</translation>
    </message>
    <message>
        <source>Ajouter un domaine, place %1 sur %2</source>
        <translation>Add a field, spot %1 of %2</translation>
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
        <translation>Kovalo, my YouTube channel, my savings plan…</translation>
    </message>
    <message>
        <source>Ce que c’est, en une phrase</source>
        <translation>What it is, in one sentence</translation>
    </message>
    <message>
        <source>Une appli de budget pour les familles, en Kotlin et Compose.</source>
        <translation>A budgeting app for families, in Kotlin and Compose.</translation>
    </message>
    <message>
        <source>Il s’en sert pour juger ce qui compte pour ce projet, et pour fouiller s’il n’a pas de dossier.</source>
        <translation>It uses it to judge what matters for this project, and to search if it has no folder.</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Facultatif. Il n’y lira que le fichier de dépendances.</source>
        <translation>Optional. It will only read the dependency file there.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>NOUVEAU PROJET</source>
        <translation>NEW PROJECT</translation>
    </message>
    <message>
        <source>PROJET</source>
        <translation>PROJECT</translation>
    </message>
    <message>
        <source>Ce que tu suis</source>
        <translation>What you follow</translation>
    </message>
    <message>
        <source>Le dossier du projet. Je lis seulement son fichier de dépendances.</source>
        <translation>The project’s folder. I only read its dependency file.</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Du code, une chaîne, un tableur, un lancement&#xa0;: le pelko fouille pour lui et juge ce qui le fait avancer.</source>
        <translation>Code, a channel, a spreadsheet, a launch: pelko searches for it and judges what moves it forward.</translation>
    </message>
    <message>
        <source>Ce nom est déjà celui d’un de tes projets&#xa0;: ouvre-le dans la liste pour le modifier.</source>
        <translation>This name is already one of your projects: open it in the list to change it.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ProjectList</name>
    <message>
        <source>Tes projets</source>
        <translation>Your projects</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::RadiusCard</name>
    <message>
        <source>Jusqu’où il fouille</source>
        <translation>How far it searches</translation>
    </message>
    <message>
        <source>sur ta stack</source>
        <translation>on your stack</translation>
    </message>
    <message>
        <source>sur des outils voisins</source>
        <translation>on neighbouring tools</translation>
    </message>
    <message>
        <source>des découvertes</source>
        <translation>finds</translation>
    </message>
    <message>
        <source>Sur 10 sujets d’une fouille&#xa0;:</source>
        <translation>Out of 10 topics of a search:</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::RadiusTarget</name>
    <message>
        <source>Rayon de fouille</source>
        <translation>Search radius</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesCard</name>
    <message>
        <source>Ses réflexes</source>
        <translation>Its reflexes</translation>
    </message>
    <message>
        <source>appris tout seul · coupe ceux qui se trompent</source>
        <translation>learned on its own · switch off the wrong ones</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesModel</name>
    <message>
        <source>Voir ›</source>
        <translation>See ›</translation>
    </message>
    <message>
        <source>Les mises à jour de ta stack passent avant les nouveautés.</source>
        <translation>Updates to your stack come before what’s new.</translation>
    </message>
    <message>
        <source>si tu gardes souvent les sujets de tes dépendances</source>
        <translation>if you often keep the topics of your dependencies</translation>
    </message>
    <message>
        <source>Les blogs d’éditeurs plutôt que les agrégateurs.</source>
        <translation>Publishers’ blogs rather than aggregators.</translation>
    </message>
    <message>
        <source>si tu ouvres surtout les sources officielles</source>
        <translation>if you mostly open official sources</translation>
    </message>
    <message>
        <source>Les outils de pur confort sont écartés.</source>
        <translation>Pure comfort tools are set aside.</translation>
    </message>
    <message>
        <source>Les tutoriels pour débutants.</source>
        <translation>Beginner tutorials.</translation>
    </message>
    <message>
        <source>si tu les écartes comme déjà connus</source>
        <translation>if you set them aside as already known</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ reserve</translation>
    </message>
    <message>
        <source>Les sujets longs attendent un créneau libre.</source>
        <translation>Long topics wait for a free slot.</translation>
    </message>
    <message>
        <source>si tu reportes souvent ce qui prend plus d’une heure</source>
        <translation>if you often postpone what takes more than an hour</translation>
    </message>
    <message>
        <source>par exemple</source>
        <translation>for example</translation>
    </message>
    <message numerus="yes">
        <source>Voir les %n ›</source>
        <translation>
            <numerusform>See the reflex ›</numerusform>
            <numerusform>See the %n ›</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n appris tout seul de tes choix</source>
        <translation>
            <numerusform>%n learned on its own from your choices</numerusform>
            <numerusform>%n learned on its own from your choices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n actifs</source>
        <translation>
            <numerusform>%n active</numerusform>
            <numerusform>%n active</numerusform>
        </translation>
    </message>
    <message>
        <source>Rien de net pour l’instant&#xa0;: tes choix ne dessinent pas encore de règle.</source>
        <translation>Nothing clear for now: your choices don’t draw a rule yet.</translation>
    </message>
    <message numerus="yes">
        <source>J’apprends de tes tris&#xa0;: %n décisions sur %1. Ils ressembleront à ça&#xa0;:</source>
        <translation>
            <numerusform>I learn from your sorting: %n decision out of %1. They’ll look like this:</numerusform>
            <numerusform>I learn from your sorting: %n decisions out of %1. They’ll look like this:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>J’apprends de tes tris&#xa0;: %n décisions sur %1.</source>
        <translation>
            <numerusform>I learn from your sorting: %n decision out of %1.</numerusform>
            <numerusform>I learn from your sorting: %n decisions out of %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rien d’appris pour l’instant&#xa0;: il me faut %n décisions de tri, tu en es à %1. Je repère ensuite ce que tu gardes, écartes ou reportes, et j’ajuste mes notes. Chaque réflexe arrivera avec ses chiffres, et tu pourras couper ceux qui se trompent. Par exemple&#xa0;:</source>
        <translation>
            <numerusform>Nothing learned yet: I need %n sorting decisions, you’re at %1. Then I spot what you keep, set aside or postpone, and adjust my scores. Each reflex will come with its figures, and you can switch off the wrong ones. For example:</numerusform>
            <numerusform>Nothing learned yet: I need %n sorting decisions, you’re at %1. Then I spot what you keep, set aside or postpone, and adjust my scores. Each reflex will come with its figures, and you can switch off the wrong ones. For example:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Je repars de zéro&#xa0;: les %n réflexes appris disparaissent et je réapprends à partir de tes prochains tris. On ne peut pas revenir en arrière.</source>
        <translation>
            <numerusform>I start again from zero: the learned reflex disappears and I learn again from your next sorts. There’s no going back.</numerusform>
            <numerusform>I start again from zero: the %n learned reflexes disappear and I learn again from your next sorts. There’s no going back.</numerusform>
        </translation>
    </message>
    <message>
        <source>si tu les marques souvent «&#xa0;Pas pour moi&#xa0;»</source>
        <translation>if you often mark them “Not for me”</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesSheet</name>
    <message>
        <source>Ses réflexes</source>
        <translation>Its reflexes</translation>
    </message>
    <message>
        <source>Filtrer les réflexes</source>
        <translation>Filter the reflexes</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Actifs</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Coupés</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Tout oublier…</source>
        <translation>Forget everything…</translation>
    </message>
    <message>
        <source>Un réflexe coupé n’est plus appliqué, mais reste appris.</source>
        <translation>A reflex switched off is no longer applied, but stays learned.</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Tout oublier</source>
        <translation>Forget everything</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tout oublier&#xa0;?</source>
        <translation>Forget everything?</translation>
    </message>
    <message>
        <source>Réflexes montrés</source>
        <translation>Reflexes shown</translation>
    </message>
</context>
<context>
    <name>pelko::ui::updates::UpdateCard</name>
    <message>
        <source>Installation…</source>
        <translation>Installing…</translation>
    </message>
    <message>
        <source>Une nouvelle version est prête.</source>
        <translation>A new version is ready.</translation>
    </message>
    <message>
        <source>Tu peux continuer, je m’en occupe.</source>
        <translation>You can carry on, I’ll take care of it.</translation>
    </message>
    <message>
        <source>Prête, pelko se relance en 3 secondes.</source>
        <translation>Ready, pelko restarts in 3 seconds.</translation>
    </message>
    <message>
        <source>Téléchargement…</source>
        <translation>Downloading…</translation>
    </message>
    <message>
        <source>Téléchargement… %1 %</source>
        <translation>Downloading… %1 %</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Nouveautés</source>
        <translation>What’s new</translation>
    </message>
    <message>
        <source>Elle s’installera quand tu quitteras pelko.</source>
        <translation>It will install when you quit pelko.</translation>
    </message>
    <message>
        <source>Relancer</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Ouvre la page de téléchargement dans ton navigateur.</source>
        <translation>Opens the download page in your browser.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::updates::UpdateNotesSheet</name>
    <message>
        <source>Quoi de neuf</source>
        <translation>What’s new</translation>
    </message>
    <message>
        <source>Installer les prochaines toute seule</source>
        <translation>Install the next ones on my own</translation>
    </message>
    <message>
        <source>Passer cette version</source>
        <translation>Skip this version</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Installer et relancer</source>
        <translation>Install and restart</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Ouvre la page de téléchargement dans ton navigateur.</source>
        <translation>Opens the download page in your browser.</translation>
    </message>
    <message>
        <source>tu as la %1</source>
        <translation>you have %1</translation>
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
        <translation>Opened in %1</translation>
    </message>
</context>
</TS>
