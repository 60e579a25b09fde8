<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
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
        <source>moins de « %1 »</source>
        <translation>less “%1”</translation>
    </message>
    <message>
        <source>les sujets longs attendent un créneau</source>
        <translation>long topics wait for a free slot</translation>
    </message>
    <message>
        <source>« %1 » peut attendre</source>
        <translation>“%1” can wait</translation>
    </message>
    <message>
        <source>« %1 » t’intéresse</source>
        <translation>“%1” interests you</translation>
    </message>
    <message>
        <source>%1 passe devant</source>
        <translation>%1 comes first</translation>
    </message>
    <message>
        <source>tu as gardé ses %1 sujets</source>
        <translation>you kept its %1 topics</translation>
    </message>
    <message>
        <source>%1 passe derrière</source>
        <translation>%1 comes later</translation>
    </message>
    <message>
        <source>tu as écarté ou reporté ses %1 sujets</source>
        <translation>you set aside or put off its %1 topics</translation>
    </message>
    <message>
        <source>Moins de « %1 »</source>
        <translation>Less “%1”</translation>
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
    <message>
        <source>%1 sujets d’une heure ou plus mis de côté</source>
        <translation>%1 topics of an hour or more put aside</translation>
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
        <source>Les sujets « %1 » sont souvent écartés.</source>
        <translation>“%1” topics are often set aside.</translation>
    </message>
    <message>
        <source>%1 « Pas pour moi » sur %2</source>
        <translation>%1 “Not for me” out of %2</translation>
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
        <source>%1 sujets d’une heure ou plus remis à plus tard sur %2</source>
        <translation>%1 topics of an hour or more put off out of %2</translation>
    </message>
    <message>
        <source>%1 t’intéresse peu en ce moment.</source>
        <translation>%1 doesn’t interest you much right now.</translation>
    </message>
    <message>
        <source>%1 sujets écartés sur %2</source>
        <translation>%1 topics set aside out of %2</translation>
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
        <source>Les sujets de type « %1 »</source>
        <translation>Topics of kind “%1”</translation>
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
        <source>%1 corrections, +%2 en moyenne</source>
        <translation>%1 corrections, +%2 on average</translation>
    </message>
    <message>
        <source>%1 corrections, −%2 en moyenne</source>
        <translation>%1 corrections, −%2 on average</translation>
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
    <name>Shortcut</name>
    <message>
        <source>Espace</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Maj</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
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
        <source>Fichier temporaire impossible à écrire : %1</source>
        <translation>Couldn’t write a temporary file: %1</translation>
    </message>
    <message>
        <source>Impossible de lancer l’IA : %1</source>
        <translation>Couldn’t start the AI: %1</translation>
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
        <translation>%1 h %2</translation>
    </message>
</context>
<context>
    <name>ScoreBadge</name>
    <message>
        <source>Pas de note : rien n’a pu être lu</source>
        <translation>No score: nothing could be read</translation>
    </message>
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
    <name>MoreBelowHint</name>
    <message>
        <source>Suite</source>
        <translation>More</translation>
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
    <name>Pipeline</name>
    <message>
        <source>Consigne du moteur absente de l’app.</source>
        <translation>The engine's instructions are missing from the app.</translation>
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
        <source>Je n’ai rien pu lire sur ce sujet : à creuser.</source>
        <translation>I couldn't read anything on this topic: worth digging into.</translation>
    </message>
</context>
<context>
    <name>TerminalLauncher</name>
    <message>
        <source>le terminal choisi est introuvable.</source>
        <translation>the chosen terminal cannot be found.</translation>
    </message>
    <message>
        <source>Le Terminal n’a pas pu être ouvert : %1</source>
        <translation>The terminal could not be opened: %1</translation>
    </message>
    <message>
        <source>le dossier du projet est introuvable.</source>
        <translation>the project folder cannot be found.</translation>
    </message>
</context>
<context>
    <name>ClaudeLauncher</name>
    <message>
        <source>Sujet de veille repéré par pelko : %1.</source>
        <translation>Topic spotted by pelko: %1.</translation>
    </message>
    <message>
        <source>Pourquoi ça me concerne : %1</source>
        <translation>Why it matters to me: %1</translation>
    </message>
    <message>
        <source>Premier pas proposé : %1</source>
        <translation>Suggested first step: %1</translation>
    </message>
    <message>
        <source>Mon projet : %1</source>
        <translation>My project: %1</translation>
    </message>
    <message>
        <source>Sources : </source>
        <translation>Sources: </translation>
    </message>
    <message>
        <source>Aide-moi à faire ce premier pas dans ce projet. Commence par vérifier ce qui me concerne vraiment dans le code, puis propose un plan court avant de modifier quoi que ce soit.</source>
        <translation>Help me take this first step in this project. Start by checking what really concerns me in the code, then suggest a short plan before changing anything.</translation>
    </message>
    <message>
        <source>Aide-moi à approfondir ce sujet et à faire ce premier pas : dis-moi ce qui compte vraiment pour moi, puis propose un plan court et concret.</source>
        <translation>Help me dig into this topic and take this first step: tell me what really matters for me, then suggest a short, concrete plan.</translation>
    </message>
</context>
<context>
    <name>AgentSetup</name>
    <message>
        <source>npm est introuvable sur ton ordi : rien n’a été téléchargé. Installe %1 toi-même dans un terminal : sudo apt install npm puis npm install --global --prefix ~/.local %2</source>
        <translation>npm cannot be found on your computer: nothing was downloaded. Install %1 yourself in a terminal: sudo apt install npm then npm install --global --prefix ~/.local %2</translation>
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
    <message>
        <source>sujet fait</source>
        <translation>topic done</translation>
    </message>
    <message>
        <source>sujets faits</source>
        <translation>topics done</translation>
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
        <source>dans %1 jours</source>
        <translation>in %1 days</translation>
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
</context>
</TS>
