<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="fr">
<context>
    <name>AccentTheme</name>
    <message>
        <source>Braise</source>
        <translation>Brace</translation>
    </message>
    <message>
        <source>Framboise</source>
        <translation>Lampone</translation>
    </message>
    <message>
        <source>Lagune</source>
        <translation>Laguna</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indaco</translation>
    </message>
</context>
<context>
    <name>AccessRow</name>
    <message>
        <source>Retirer %1</source>
        <translation>Rimuovi %1</translation>
    </message>
</context>
<context>
    <name>AgentSetup</name>
    <message>
        <source>npm est introuvable sur ton ordi&#xa0;: rien n’a été téléchargé. Installe %1 toi-même dans un terminal&#xa0;: sudo apt install npm puis npm install --global --prefix ~/.local %2</source>
        <translation>Non trovo npm sul tuo computer: non è stato scaricato nulla. Installa %1 da te in un terminale: sudo apt install npm e poi npm install --global --prefix ~/.local %2</translation>
    </message>
</context>
<context>
    <name>AgentSetupTile</name>
    <message>
        <source>Je fouillerai avec ton abonnement Claude.</source>
        <translation>Cercherò con il tuo abbonamento Claude.</translation>
    </message>
    <message>
        <source>Je fouillerai avec ton compte ChatGPT.</source>
        <translation>Cercherò con il tuo account ChatGPT.</translation>
    </message>
    <message>
        <source>Tu autorises pelko à utiliser ton abonnement Claude, Pro ou plus</source>
        <translation>Permetti a pelko di usare il tuo abbonamento Claude, Pro o superiore</translation>
    </message>
    <message>
        <source>Tu autorises pelko à utiliser ton compte ChatGPT, même gratuit</source>
        <translation>Permetti a pelko di usare il tuo account ChatGPT, anche gratuito</translation>
    </message>
    <message>
        <source>Avec un abonnement Claude, Pro ou plus</source>
        <translation>Con un abbonamento Claude, Pro o superiore</translation>
    </message>
    <message>
        <source>Avec un compte ChatGPT, même gratuit</source>
        <translation>Con un account ChatGPT, anche gratuito</translation>
    </message>
    <message>
        <source>Installation…</source>
        <translation>Installazione…</translation>
    </message>
    <message>
        <source>Installation… </source>
        <translation>Installazione… </translation>
    </message>
    <message>
        <source>Environ une minute, rien à faire de ton côté.</source>
        <translation>Circa un minuto, non devi fare niente.</translation>
    </message>
    <message>
        <source>Valide la connexion dans la page qui vient de s’ouvrir.</source>
        <translation>Conferma l’accesso nella pagina che si è appena aperta.</translation>
    </message>
    <message>
        <source>L’installation n’a pas abouti&#xa0;: vérifie ta connexion à Internet.</source>
        <translation>L’installazione non è riuscita: controlla la connessione a Internet.</translation>
    </message>
    <message>
        <source>Connexion pas aboutie&#xa0;: la page a été fermée, ou le délai est passé.</source>
        <translation>Accesso non riuscito: la pagina è stata chiusa o il tempo è scaduto.</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>À trier</source>
        <translation>Da smistare</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Réserve</source>
        <translation>Riserva</translation>
    </message>
    <message>
        <source>Bibliothèque</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Ton territoire</source>
        <translation>Il tuo territorio</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Bilancio</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Impossible de créer le dossier %1.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Ta veille technologique, chaque semaine</source>
        <translation>Il tuo monitoraggio tech, ogni settimana</translation>
    </message>
    <message>
        <source>Impossible de retirer %1&#xa0;: %2</source>
        <translation>Impossibile rimuovere %1: %2</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1&#xa0;: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Trop près</source>
        <translation>Troppo vicini</translation>
    </message>
    <message>
        <source>Justes</source>
        <translation>Giusti</translation>
    </message>
    <message>
        <source>Trop loin</source>
        <translation>Troppo lontani</translation>
    </message>
    <message>
        <source>Je fouille plus loin que ta stack.</source>
        <translation>Cerco più lontano dal tuo stack.</translation>
    </message>
    <message>
        <source>Je garde ce rayon.</source>
        <translation>Tengo questo raggio.</translation>
    </message>
    <message>
        <source>Je me rapproche de tes projets.</source>
        <translation>Mi avvicino ai tuoi progetti.</translation>
    </message>
    <message>
        <source>tu écartes les sujets de plus d’une heure</source>
        <translation>scarti gli argomenti di più di un’ora</translation>
    </message>
    <message>
        <source>les sujets longs attendent un créneau</source>
        <translation>gli argomenti lunghi aspettano uno spazio</translation>
    </message>
    <message>
        <source>%1 passe devant</source>
        <translation>%1 passa avanti</translation>
    </message>
    <message>
        <source>%1 passe derrière</source>
        <translation>%1 passa indietro</translation>
    </message>
    <message>
        <source>tu les as tous écartés</source>
        <translation>li hai scartati tutti</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ riserva</translation>
    </message>
    <message>
        <source>Les sujets longs attendent</source>
        <translation>Gli argomenti lunghi aspettano</translation>
    </message>
    <message numerus="yes">
        <source>tu as gardé ses %n sujets</source>
        <translation>
            <numerusform>hai tenuto il suo argomento</numerusform>
            <numerusform>hai tenuto i suoi %n argomenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tu as écarté ou reporté ses %n sujets</source>
        <translation>
            <numerusform>hai scartato o rimandato il suo argomento</numerusform>
            <numerusform>hai scartato o rimandato i suoi %n argomenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets d’une heure ou plus mis de côté</source>
        <translation>
            <numerusform>%n argomento di un’ora o più messo da parte</numerusform>
            <numerusform>%n argomenti di un’ora o più messi da parte</numerusform>
        </translation>
    </message>
    <message>
        <source>moins de «&#xa0;%1&#xa0;»</source>
        <translation>meno «%1»</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» peut attendre</source>
        <translation>«%1» può aspettare</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» t’intéresse</source>
        <translation>«%1» ti interessa</translation>
    </message>
    <message>
        <source>Moins de «&#xa0;%1&#xa0;»</source>
        <translation>Meno «%1»</translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message numerus="yes">
        <source>%n gardés,</source>
        <translation>
            <numerusform>%n tenuto,</numerusform>
            <numerusform>%n tenuti,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pour plus tard,</source>
        <translation>
            <numerusform>%n per dopo,</numerusform>
            <numerusform>%n per dopo,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n écartés.</source>
        <translation>
            <numerusform>%n scartato.</numerusform>
            <numerusform>%n scartati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Voici ce que j’en retiens pour la prochaine fouille.</source>
        <translation>Ecco cosa ne ricavo per la prossima ricerca.</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets triés&#xa0;:</source>
        <translation>
            <numerusform>%n argomento smistato:</numerusform>
            <numerusform>%n argomenti smistati:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClaudeLauncher</name>
    <message>
        <source>Aide-moi à faire ce premier pas dans ce projet. Commence par vérifier ce qui me concerne vraiment dans le code, puis propose un plan court avant de modifier quoi que ce soit.</source>
        <translation>Aiutami a fare questo primo passo in questo progetto. Inizia verificando cosa mi riguarda davvero nel codice, poi proponi un piano breve prima di modificare qualsiasi cosa.</translation>
    </message>
    <message>
        <source>Sources&#xa0;: </source>
        <translation>Fonti: </translation>
    </message>
    <message>
        <source>Sujet de veille repéré par pelko&#xa0;: %1.</source>
        <translation>Argomento individuato da pelko: %1.</translation>
    </message>
    <message>
        <source>Pourquoi ça me concerne&#xa0;: %1</source>
        <translation>Perché mi riguarda: %1</translation>
    </message>
    <message>
        <source>Premier pas proposé&#xa0;: %1</source>
        <translation>Primo passo proposto: %1</translation>
    </message>
    <message>
        <source>Mon projet&#xa0;: %1</source>
        <translation>Il mio progetto: %1</translation>
    </message>
    <message>
        <source>Aide-moi à approfondir ce sujet et à faire ce premier pas&#xa0;: dis-moi ce qui compte vraiment pour moi, puis propose un plan court et concret.</source>
        <translation>Aiutami ad approfondire questo argomento e a fare questo primo passo: dimmi cosa conta davvero per me, poi proponi un piano breve e concreto.</translation>
    </message>
</context>
<context>
    <name>ContentBanner</name>
    <message>
        <source>Un autre programme écrit encore ton fichier de sujets.</source>
        <translation>Un altro programma sta ancora scrivendo il tuo file degli argomenti.</translation>
    </message>
    <message>
        <source>Je le lirai dès qu’il aura fini. D’ici là, ta liste attend et je n’y écris rien.</source>
        <translation>Lo leggerò appena avrà finito. Fino ad allora la tua lista aspetta e non ci scrivo nulla.</translation>
    </message>
    <message>
        <source>Ton fichier de sujets contient des champs que je ne sais pas garder.</source>
        <translation>Il tuo file degli argomenti contiene campi che non so conservare.</translation>
    </message>
    <message>
        <source>Une autre version de Pelko les a sans doute écrits. J’ai gardé le fichier entier à part, sans y toucher&#xa0;: %1. Tes prochains changements seront enregistrés sans eux.</source>
        <translation>Probabilmente li ha scritti un’altra versione di Pelko. Ho messo da parte il file intero, senza toccarlo: %1. Le tue prossime modifiche saranno salvate senza di essi.</translation>
    </message>
    <message>
        <source>Je n’avais rien à y écrire&#xa0;: j’ai gardé sa version à part, sans y toucher&#xa0;: %1. Ta liste reste telle que tu la vois. Rien n’est perdu.</source>
        <translation>Non avevo nulla da scriverci: ho messo da parte la sua versione, senza toccarla: %1. La tua lista resta come la vedi. Non si perde nulla.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu a laissé une autre version de tes sujets.</source>
        <translation>Un salvataggio interrotto ha lasciato un’altra versione dei tuoi argomenti.</translation>
    </message>
    <message>
        <source>Je l’ai gardée à part, sans y toucher&#xa0;: %1. Ta liste est celle du dernier enregistrement complet.</source>
        <translation>L’ho messa da parte, senza toccarla: %1. La tua lista è quella dell’ultimo salvataggio completo.</translation>
    </message>
    <message>
        <source>Ton fichier de sujets avait disparu.</source>
        <translation>Il tuo file degli argomenti era sparito.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>J’ai fusionné ta liste avec une autre version.</source>
        <translation>Ho unito il tuo elenco con un’altra versione.</translation>
    </message>
    <message>
        <source>Changé des deux côtés, j’ai gardé le changement le plus récent&#xa0;: %1.</source>
        <translation>Modificato da entrambe le parti: ho tenuto la modifica più recente: %1.</translation>
    </message>
    <message>
        <source>Un autre programme l’a supprimé&#xa0;: je l’ai réécrit depuis ta liste&#xa0;: %1. Rien n’est perdu.</source>
        <translation>Un altro programma l’ha eliminato: l’ho riscritto dal tuo elenco: %1. Non si è perso nulla.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu en avait laissé une version complète&#xa0;: je l’ai remise à sa place&#xa0;: %1.</source>
        <translation>Un salvataggio interrotto ne aveva lasciato una versione completa: l’ho rimessa al suo posto: %1.</translation>
    </message>
    <message>
        <source>Je n’arrive pas à enregistrer tes sujets.</source>
        <translation>Non riesco a salvare i tuoi argomenti.</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Apri la cartella</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ton fichier de sujets était illisible.</source>
        <translation>Il tuo file degli argomenti era illeggibile.</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Aperçu du jugement v2</source>
        <translation>Anteprima del giudizio v2</translation>
    </message>
    <message>
        <source>10 sujets du banc d’essai, jugés par la dernière consigne. Tes vrais sujets ne sont pas touchés.</source>
        <translation>10 argomenti del banco di prova, giudicati con l’ultima istruzione. I tuoi argomenti veri non vengono toccati.</translation>
    </message>
    <message>
        <source>Données d’exemple</source>
        <translation>Dati di esempio</translation>
    </message>
    <message>
        <source>Un historique fictif pour voir le Bilan et les réflexes. Tes vrais sujets ne sont pas touchés.</source>
        <translation>Una cronologia inventata per vedere il Bilancio e i riflessi. I tuoi argomenti veri non vengono toccati.</translation>
    </message>
    <message>
        <source>Revenir à mes sujets</source>
        <translation>Torna ai miei argomenti</translation>
    </message>
    <message>
        <source>Je n’ai pas pu fouiller.</source>
        <translation>Non sono riuscito a cercare.</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté.</source>
        <translation>%1 non è più connesso.</translation>
    </message>
    <message>
        <source>Je n’envoie rien à une autre IA sans ton accord.</source>
        <translation>Non invio nulla a un’altra IA senza il tuo ok.</translation>
    </message>
    <message>
        <source>Fouiller avec %1 cette fois</source>
        <translation>Cerca con %1 stavolta</translation>
    </message>
    <message>
        <source>Me reconnecter</source>
        <translation>Riconnettimi</translation>
    </message>
    <message>
        <source>La fouille de %1 n’a pas eu lieu.</source>
        <translation>La ricerca di %1 non c’è stata.</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Cerca ora</translation>
    </message>
    <message>
        <source>Ton fichier de sujets a été changé par un autre programme.</source>
        <translation>Un altro programma ha cambiato il tuo file degli argomenti.</translation>
    </message>
    <message>
        <source>%1. Le dernier fichier enregistré reste intact&#xa0;: %2. Je réessaie à chaque changement.</source>
        <translation>%1. L’ultimo file salvato è intatto: %2. Riprovo a ogni modifica.</translation>
    </message>
    <message>
        <source>J’avais des changements à y écrire&#xa0;: j’ai gardé sa version à part, sans y toucher&#xa0;: %1. Rien n’est perdu.</source>
        <translation>Avevo delle modifiche da scriverci: ho messo da parte la sua versione senza toccarla: %1. Non si è perso niente.</translation>
    </message>
    <message>
        <source>Je l’ai mis de côté sans y toucher&#xa0;: %1. Je suis reparti d’une liste vide.</source>
        <translation>L’ho messo da parte senza toccarlo: %1. Sono ripartito da una lista vuota.</translation>
    </message>
    <message>
        <source>Ton ordi était éteint ou en veille. Je peux la lancer maintenant&#xa0;: quelques minutes.</source>
        <translation>Il tuo computer era spento o in standby. Posso avviarla ora: qualche minuto.</translation>
    </message>
</context>
<context>
    <name>Correction</name>
    <message>
        <source>trop général</source>
        <translation>troppo generico</translation>
    </message>
    <message>
        <source>déjà vu</source>
        <translation>già visto</translation>
    </message>
    <message>
        <source>hors de mon domaine</source>
        <translation>fuori dal mio campo</translation>
    </message>
    <message>
        <source>plus important que ça</source>
        <translation>più importante di così</translation>
    </message>
    <message>
        <source>pas fiable</source>
        <translation>poco affidabile</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>dans %1 min</source>
        <translation>tra %1 min</translation>
    </message>
    <message>
        <source>aujourd’hui, dans %1 h</source>
        <translation>oggi, tra %1 h</translation>
    </message>
    <message>
        <source>demain</source>
        <translation>domani</translation>
    </message>
    <message>
        <source>après-demain</source>
        <translation>dopodomani</translation>
    </message>
    <message>
        <source>à %1</source>
        <translation>alle %1</translation>
    </message>
    <message>
        <source>hier</source>
        <translation>ieri</translation>
    </message>
    <message>
        <source>le %1</source>
        <translation>il %1</translation>
    </message>
    <message numerus="yes">
        <source>dans %n jours</source>
        <translation>
            <numerusform>tra %n giorno</numerusform>
            <numerusform>tra %n giorni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Développeur mobile</source>
        <translation>Sviluppatore mobile</translation>
    </message>
    <message>
        <source>Développeur web</source>
        <translation>Sviluppatore web</translation>
    </message>
    <message>
        <source>Développeur Python</source>
        <translation>Sviluppatore Python</translation>
    </message>
    <message>
        <source>Designer produit</source>
        <translation>Product designer</translation>
    </message>
    <message>
        <source>Développeur</source>
        <translation>Sviluppatore</translation>
    </message>
    <message>
        <source>3D et Blender</source>
        <translation>3D e Blender</translation>
    </message>
    <message>
        <source>Web front</source>
        <translation>Front-end web</translation>
    </message>
    <message>
        <source>Agents IA</source>
        <translation>Agenti IA</translation>
    </message>
    <message>
        <source>IA pour le design</source>
        <translation>IA per il design</translation>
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
        <translation>%1 fatte su %2 questa settimana</translation>
    </message>
    <message>
        <source>Je fouille pour compléter ta semaine…</source>
        <translation>Cerco per completare la tua settimana…</translation>
    </message>
    <message>
        <source>Il te reste %1. Les nouveaux sujets arrivent dans À trier dans quelques minutes&#xa0;: tu les gardes, ils viennent ici.</source>
        <translation>Ti restano %1. I nuovi argomenti arrivano in Da smistare tra qualche minuto: se li tieni, vengono qui.</translation>
    </message>
</context>
<context>
    <name>EngineAgent</name>
    <message>
        <source>réponse du moteur illisible</source>
        <translation>risposta del motore illeggibile</translation>
    </message>
    <message>
        <source>erreur de l’agent</source>
        <translation>errore dell’agente</translation>
    </message>
    <message>
        <source>Avec ton abonnement Claude</source>
        <translation>Con il tuo abbonamento Claude</translation>
    </message>
    <message>
        <source>Avec ton compte ChatGPT</source>
        <translation>Con il tuo account ChatGPT</translation>
    </message>
    <message>
        <source>%1 est introuvable sur ton ordi.</source>
        <translation>Non trovo %1 sul tuo computer.</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté.</source>
        <translation>%1 non è più connesso.</translation>
    </message>
    <message>
        <source>L’IA s’est arrêtée (code %1).</source>
        <translation>L’IA si è fermata (codice %1).</translation>
    </message>
    <message>
        <source>%1 n’a pas répondu à temps.</source>
        <translation>%1 non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>Réponse du moteur illisible</source>
        <translation>Risposta del motore illeggibile</translation>
    </message>
    <message>
        <source>réponse du moteur trop longue (plus de %1 Mo)&#xa0;: je l’ai arrêté</source>
        <translation>risposta del motore troppo lunga (oltre %1 MB): l’ho fermata</translation>
    </message>
    <message>
        <source>Fichier temporaire impossible à écrire&#xa0;: %1</source>
        <translation>Impossibile scrivere il file temporaneo: %1</translation>
    </message>
    <message>
        <source>Impossible de lancer l’IA&#xa0;: %1</source>
        <translation>Impossibile avviare l’IA: %1</translation>
    </message>
</context>
<context>
    <name>FeedUpdateFramework</name>
    <message>
        <source>le flux de mises à jour n’est pas un objet JSON</source>
        <translation>il feed degli aggiornamenti non è un oggetto JSON</translation>
    </message>
    <message>
        <source>le flux de mises à jour ne donne pas de version lisible</source>
        <translation>il feed degli aggiornamenti non dà una versione leggibile</translation>
    </message>
    <message>
        <source>le flux de mises à jour ne donne pas de page web de téléchargement</source>
        <translation>il feed degli aggiornamenti non dà una pagina web di download</translation>
    </message>
    <message>
        <source>les notes de version du flux ne sont pas du texte</source>
        <translation>le note di versione del feed non sono testo</translation>
    </message>
    <message>
        <source>le module de mises à jour n’a pas de pilote</source>
        <translation>il modulo degli aggiornamenti non ha un driver</translation>
    </message>
    <message>
        <source>aucun flux de mises à jour n’est configuré</source>
        <translation>nessun feed degli aggiornamenti configurato</translation>
    </message>
    <message>
        <source>le flux de mises à jour n’a pas pu être lu (%1)</source>
        <translation>impossibile leggere il feed degli aggiornamenti (%1)</translation>
    </message>
    <message>
        <source>le flux de mises à jour est trop long</source>
        <translation>il feed degli aggiornamenti è troppo lungo</translation>
    </message>
    <message>
        <source>la page de téléchargement n’a pas pu s’ouvrir</source>
        <translation>impossibile aprire la pagina di download</translation>
    </message>
    <message>
        <source>la version de ce pelko est inconnue</source>
        <translation>la versione di questo pelko è sconosciuta</translation>
    </message>
</context>
<context>
    <name>FeedbackMail</name>
    <message>
        <source>Un problème</source>
        <translation>Un problema</translation>
    </message>
    <message>
        <source>Une idée</source>
        <translation>Un’idea</translation>
    </message>
    <message>
        <source>Un sujet mal noté</source>
        <translation>Un argomento valutato male</translation>
    </message>
    <message>
        <source>Ce que tu faisais, ce qui s’est passé, ce que tu attendais.</source>
        <translation>Cosa stavi facendo, cosa è successo, cosa ti aspettavi.</translation>
    </message>
    <message>
        <source>Ce qui te manque, ou ce qui serait mieux autrement.</source>
        <translation>Cosa ti manca, o cosa sarebbe meglio in un altro modo.</translation>
    </message>
    <message>
        <source>Le sujet, la note qu’il a eue, celle qu’il méritait, et pourquoi.</source>
        <translation>L’argomento, il voto che ha avuto, quello che meritava, e perché.</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Disque</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Cartella</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Ta stack</source>
        <translation>Il tuo stack</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Ta liste</source>
        <translation>La tua lista</translation>
    </message>
    <message>
        <source>En surface</source>
        <translation>In superficie</translation>
    </message>
</context>
<context>
    <name>GroundStep</name>
    <message>
        <source>Retirer %1</source>
        <translation>Rimuovi %1</translation>
    </message>
</context>
<context>
    <name>InboxKeys</name>
    <message>
        <source>Sujet précédent, suivant</source>
        <translation>Argomento precedente, successivo</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>Tieni nel programma</translation>
    </message>
    <message>
        <source>Plus tard (réserve)</source>
        <translation>Più tardi (riserva)</translation>
    </message>
    <message>
        <source>Pas pour moi</source>
        <translation>Non fa per me</translation>
    </message>
    <message>
        <source>Agrandir la carte pour lire</source>
        <translation>Ingrandisci la scheda per leggere</translation>
    </message>
    <message>
        <source>Réduire la carte</source>
        <translation>Riduci la scheda</translation>
    </message>
    <message>
        <source>%1 ou %2 pour réduire · après une décision, le sujet suivant s’affiche</source>
        <translation>%1 o %2 per ridurre · dopo una decisione, appare l’argomento successivo</translation>
    </message>
    <message>
        <source>%1 pour naviguer · %2 pour agrandir · %3 pour annuler</source>
        <translation>%1 per navigare · %2 per ingrandire · %3 per annullare</translation>
    </message>
</context>
<context>
    <name>Insights</name>
    <message>
        <source>par rapport à la période d’avant</source>
        <translation>rispetto al periodo precedente</translation>
    </message>
    <message>
        <source>Taux d’adoption</source>
        <translation>Tasso di adozione</translation>
    </message>
    <message>
        <source>tu gardes mieux ce que je remonte</source>
        <translation>tieni di più di ciò che ti porto</translation>
    </message>
    <message>
        <source>Pépites</source>
        <translation>Chicche</translation>
    </message>
    <message>
        <source>plus que la période d’avant</source>
        <translation>più del periodo precedente</translation>
    </message>
    <message>
        <source>sujets qui valaient le coup</source>
        <translation>argomenti che ne valevano la pena</translation>
    </message>
    <message>
        <source>Temps par sujet</source>
        <translation>Tempo per argomento</translation>
    </message>
    <message>
        <source>tu vas plus droit au but</source>
        <translation>vai più dritto al punto</translation>
    </message>
    <message>
        <source>peut-être trop loin de tes domaines</source>
        <translation>forse troppo lontano dai tuoi ambiti</translation>
    </message>
    <message>
        <source>Ta réserve</source>
        <translation>La tua riserva</translation>
    </message>
    <message>
        <source>sujets qui dorment depuis 3 semaines</source>
        <translation>argomenti fermi da 3 settimane</translation>
    </message>
    <message>
        <source>gardé au programme, rien de fait</source>
        <translation>tenuto nel programma, niente fatto</translation>
    </message>
    <message>
        <source>Bof</source>
        <translation>Mah</translation>
    </message>
    <message>
        <source>sujets faits qui ne valaient pas le coup</source>
        <translation>argomenti fatti che non ne valevano la pena</translation>
    </message>
    <message>
        <source>semaine du %1</source>
        <translation>settimana del %1</translation>
    </message>
    <message>
        <source>cette semaine</source>
        <translation>questa settimana</translation>
    </message>
    <message>
        <source>Semaine</source>
        <translation>Settimana</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>Anno</translation>
    </message>
    <message numerus="yes">
        <source>+%n pts</source>
        <translation>
            <numerusform>+%n pt</numerusform>
            <numerusform>+%n pt</numerusform>
        </translation>
    </message>
    <message>
        <source>0 sur %1</source>
        <translation>0 su %1</translation>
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
        <translation>Maiusc</translation>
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
        <translation>Spazio</translation>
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
        <translation>Canc</translation>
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
        <translation>Fine</translation>
    </message>
    <message>
        <source>Page préc.</source>
        <translation>PgSu</translation>
    </message>
    <message>
        <source>Page suiv.</source>
        <translation>PgGiù</translation>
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
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>NextSearchPanel</name>
    <message>
        <source> · je fouille Ton territoire, puis j’étudie ce que tu m’as confié.</source>
        <translation> · cerco nel Tuo territorio, poi studio ciò che mi hai affidato.</translation>
    </message>
    <message>
        <source>Étudier maintenant&#xa0;: la pré-étude prend environ 2 min par sujet.</source>
        <translation>Studia ora: il pre-studio richiede circa 2 min per argomento.</translation>
    </message>
    <message>
        <source>«&#xa0;Fouiller maintenant&#xa0;» lance la fouille sans attendre.</source>
        <translation>«Cerca ora» avvia la ricerca senza aspettare.</translation>
    </message>
</context>
<context>
    <name>NotificationsPane</name>
    <message>
        <source>Autorisées</source>
        <translation>Consentite</translation>
    </message>
</context>
<context>
    <name>Outcomes</name>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» est de nouveau jugé «&#xa0;%2&#xa0;».</source>
        <translation>Annullato: «%1» è di nuovo giudicato «%2».</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» n’est plus jugé.</source>
        <translation>Annullato: «%1» non è più giudicato.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: ta note de «&#xa0;%1&#xa0;» revient à %2.</source>
        <translation>Annullato: il tuo voto per «%1» torna a %2.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: ta note de «&#xa0;%1&#xa0;» est retirée.</source>
        <translation>Annullato: il tuo voto per «%1» è tolto.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» revient.</source>
        <translation>Annullato: «%1» torna.</translation>
    </message>
    <message>
        <source>Tu es sur «&#xa0;%1&#xa0;».</source>
        <translation>Sei su «%1».</translation>
    </message>
</context>
<context>
    <name>PanelStatus</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; en attente d’étude</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; in attesa di studio</translation>
    </message>
    <message>
        <source>Je fouille · %1</source>
        <translation>Sto cercando · %1</translation>
    </message>
    <message>
        <source>Tout est trié</source>
        <translation>Tutto smistato</translation>
    </message>
    <message>
        <source>prochaine fouille %1</source>
        <translation>prossima ricerca %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n argomento da smistare</numerusform>
            <numerusform>%n argomenti da smistare</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PelkoWidget</name>
    <message>
        <source>à trier</source>
        <translation>da smistare</translation>
    </message>
    <message>
        <source>à lire</source>
        <translation>da leggere</translation>
    </message>
    <message>
        <source>à remplir</source>
        <translation>da riempire</translation>
    </message>
    <message>
        <source>Semaine remplie</source>
        <translation>Settimana piena</translation>
    </message>
    <message>
        <source>Tout est trié</source>
        <translation>Tutto smistato</translation>
    </message>
    <message>
        <source>%1 à trier</source>
        <translation>%1 da smistare</translation>
    </message>
    <message>
        <source>%1 au programme</source>
        <translation>%1 nel programma</translation>
    </message>
    <message>
        <source>Programme fini</source>
        <translation>Programma finito</translation>
    </message>
    <message>
        <source>Semaine remplie ✓</source>
        <translation>Settimana piena ✓</translation>
    </message>
    <message>
        <source>Tes %1 sont faites. Je dors jusqu’à la prochaine fouille.</source>
        <translation>Le tue %1 sono fatte. Dormo fino alla prossima ricerca.</translation>
    </message>
    <message>
        <source>Il te reste %1 cette semaine. </source>
        <translation>Ti restano %1 questa settimana. </translation>
    </message>
    <message>
        <source>Compléter ma semaine ›</source>
        <translation>Completa la mia settimana ›</translation>
    </message>
    <message>
        <source>Rien en attente, rien au programme. Je dors jusqu’à la prochaine fouille.</source>
        <translation>Niente in attesa, niente nel programma. Dormo fino alla prossima ricerca.</translation>
    </message>
    <message numerus="yes">
        <source>sujets faits</source>
        <translation>
            <numerusform>argomento fatto</numerusform>
            <numerusform>argomenti fatti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>de ta semaine</source>
        <translation>della tua settimana</translation>
    </message>
    <message>
        <source>aujourd’hui %1</source>
        <translation>oggi %1</translation>
    </message>
    <message>
        <source>demain %1</source>
        <translation>domani %1</translation>
    </message>
    <message>
        <source>Fouille en cours</source>
        <translation>Ricerca in corso</translation>
    </message>
    <message>
        <source>Fouille %1</source>
        <translation>Ricerca %1</translation>
    </message>
    <message>
        <source>Ta semaine</source>
        <translation>La tua settimana</translation>
    </message>
    <message>
        <source>Programme fini.</source>
        <translation>Programma finito.</translation>
    </message>
    <message>
        <source>Compléter ›</source>
        <translation>Completa ›</translation>
    </message>
    <message>
        <source>Je dors jusqu’à la prochaine fouille.</source>
        <translation>Dormo fino alla prossima ricerca.</translation>
    </message>
    <message>
        <source>À lire ensuite</source>
        <translation>Da leggere dopo</translation>
    </message>
    <message>
        <source>Petit</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Fermer le widget</source>
        <translation>Chiudi il widget</translation>
    </message>
    <message>
        <source>Widget pelko</source>
        <translation>Widget di pelko</translation>
    </message>
    <message>
        <source>Trier tes sujets dans pelko</source>
        <translation>Smistare i tuoi argomenti in pelko</translation>
    </message>
    <message>
        <source>Compléter ta semaine dans pelko</source>
        <translation>Completare la tua settimana in pelko</translation>
    </message>
    <message>
        <source>Ouvrir ton programme dans pelko</source>
        <translation>Aprire il tuo programma in pelko</translation>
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
        <translation>Leggo il titolo, la descrizione, i capitoli e i link citati, non il video in sé.</translation>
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
        <translation>aggiunto </translation>
    </message>
    <message>
        <source>ne se lit pas sans compte&#xa0;: je cherche le sujet ailleurs à partir de ton pourquoi.</source>
        <translation>non si legge senza account: cerco l’argomento altrove partendo dal tuo perché.</translation>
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
        <translation>RIMANDATO %1×</translation>
    </message>
</context>
<context>
    <name>Pipeline</name>
    <message>
        <source>Consigne du moteur absente de l’app.</source>
        <translation>Istruzione del motore assente dall’app.</translation>
    </message>
    <message>
        <source>réponse du moteur illisible</source>
        <translation>risposta del motore illeggibile</translation>
    </message>
    <message>
        <source>Ouvrir le lien et décider s’il vaut une recherche de plus.</source>
        <translation>Aprire il link e decidere se vale un’altra ricerca.</translation>
    </message>
    <message>
        <source>Je n’ai rien pu lire sur ce sujet&#xa0;: à creuser.</source>
        <translation>Non sono riuscito a leggere nulla su questo argomento: da approfondire.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>À chaque fouille</source>
        <translation>A ogni ricerca</translation>
    </message>
    <message>
        <source>Seulement si urgent</source>
        <translation>Solo se urgente</translation>
    </message>
    <message>
        <source>Jamais</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Clair</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Sombre</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Terminal par défaut</source>
        <translation>Terminale predefinito</translation>
    </message>
</context>
<context>
    <name>ProgramActions</name>
    <message>
        <source>Jugé «&#xa0;%1&#xa0;».</source>
        <translation>Giudicato «%1».</translation>
    </message>
    <message>
        <source>✓ Fait</source>
        <translation>✓ Fatto</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>Rimanda</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Mis de côté</source>
        <translation>Messo da parte</translation>
    </message>
    <message>
        <source>Fait</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>Tieni nel programma</translation>
    </message>
    <message>
        <source>Remettre à trier</source>
        <translation>Rimetti da smistare</translation>
    </message>
    <message>
        <source>Ça valait le coup&#xa0;?</source>
        <translation>Ne valeva la pena?</translation>
    </message>
    <message>
        <source>Fait.</source>
        <translation>Fatto.</translation>
    </message>
    <message>
        <source>Reporté en réserve.</source>
        <translation>Rimandato alla riserva.</translation>
    </message>
    <message>
        <source>Retiré du programme.</source>
        <translation>Tolto dal programma.</translation>
    </message>
    <message>
        <source>Gardé pour le programme.</source>
        <translation>Tenuto per il programma.</translation>
    </message>
    <message>
        <source>Remis à trier.</source>
        <translation>Rimesso da smistare.</translation>
    </message>
    <message>
        <source>Retiré de la réserve.</source>
        <translation>Tolto dalla riserva.</translation>
    </message>
</context>
<context>
    <name>ProgramKeys</name>
    <message>
        <source>Fait</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>Rimanda</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>Tieni nel programma</translation>
    </message>
    <message>
        <source>Remettre à trier</source>
        <translation>Rimetti da smistare</translation>
    </message>
    <message>
        <source>Bof, Utile, Pépite</source>
        <translation>Mah, Utile, Chicca</translation>
    </message>
    <message>
        <source>Un écran plus haut, plus bas</source>
        <translation>Una schermata su, giù</translation>
    </message>
    <message>
        <source>Premier, dernier sujet</source>
        <translation>Primo, ultimo argomento</translation>
    </message>
    <message>
        <source>%1 ou %2 pour réduire · après une action, le sujet suivant s’affiche</source>
        <translation>%1 o %2 per ridurre · dopo un’azione, appare l’argomento successivo</translation>
    </message>
</context>
<context>
    <name>ProjectEditor</name>
    <message>
        <source>Retirer</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Aucun dossier</source>
        <translation>Nessuna cartella</translation>
    </message>
    <message>
        <source>Fouillé d’après sa description</source>
        <translation>Cercato in base alla descrizione</translation>
    </message>
    <message>
        <source>Changer…</source>
        <translation>Cambia…</translation>
    </message>
    <message>
        <source>Choisir…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Changer de dossier</source>
        <translation>Cambia cartella</translation>
    </message>
    <message>
        <source>Choisir un dossier</source>
        <translation>Scegli una cartella</translation>
    </message>
    <message>
        <source>Masquer</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>Mostra</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances · envoyé à chaque fouille</source>
        <translation>
            <numerusform>%n dipendenza · inviata a ogni ricerca</numerusform>
            <numerusform>%n dipendenze · inviate a ogni ricerca</numerusform>
        </translation>
    </message>
    <message>
        <source>Pas de fichier de dépendances ici&#xa0;: rien n’est lu, il fouille d’après la phrase.</source>
        <translation>Nessun file di dipendenze qui: non si legge nulla, cerca in base alla frase.</translation>
    </message>
    <message>
        <source>Seul fichier lu&#xa0;: </source>
        <translation>Unico file letto: </translation>
    </message>
</context>
<context>
    <name>QuotaLine</name>
    <message>
        <source>Chaque fouille compte dans ton quota, comme une conversation. Par défaut, une par semaine, le lundi.</source>
        <translation>Ogni ricerca conta nella tua quota, come una conversazione. Di default, una a settimana, il lunedì.</translation>
    </message>
</context>
<context>
    <name>RadiusZone</name>
    <message>
        <source>Chez toi</source>
        <translation>A casa</translation>
    </message>
    <message>
        <source>Autour</source>
        <translation>Nei dintorni</translation>
    </message>
    <message>
        <source>Terres inconnues</source>
        <translation>Terre ignote</translation>
    </message>
    <message>
        <source>SEULEMENT CHEZ TOI</source>
        <translation>SOLO A CASA TUA</translation>
    </message>
    <message>
        <source>AUTOUR DE CHEZ TOI</source>
        <translation>INTORNO A CASA TUA</translation>
    </message>
    <message>
        <source>JUSQU’AUX TERRES INCONNUES</source>
        <translation>FINO ALLE TERRE IGNOTE</translation>
    </message>
    <message>
        <source>Je ne regarde que tes dépendances et tes outils.</source>
        <translation>Guardo solo le tue dipendenze e i tuoi strumenti.</translation>
    </message>
    <message>
        <source>Tes dépendances d’abord, puis les outils voisins et leurs alternatives.</source>
        <translation>Prima le tue dipendenze, poi gli strumenti vicini e le loro alternative.</translation>
    </message>
    <message>
        <source>Tes dépendances, leurs voisins, et quelques découvertes hors de tes domaines.</source>
        <translation>Le tue dipendenze, le loro vicine e qualche scoperta fuori dai tuoi ambiti.</translation>
    </message>
</context>
<context>
    <name>Reflex</name>
    <message>
        <source>Les mises à jour de ta stack passent avant les nouveautés.</source>
        <translation>Gli aggiornamenti del tuo stack passano prima delle novità.</translation>
    </message>
    <message>
        <source>tu en gardes %1 %, contre %2 % pour le reste</source>
        <translation>ne tieni il %1 %, contro il %2 % per il resto</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ riserva</translation>
    </message>
    <message>
        <source>Les sujets longs attendent un créneau libre.</source>
        <translation>Gli argomenti lunghi aspettano uno spazio libero.</translation>
    </message>
    <message>
        <source>%1 t’intéresse peu en ce moment.</source>
        <translation>%1 ti interessa poco in questo periodo.</translation>
    </message>
    <message>
        <source>Les sujets sur %1</source>
        <translation>Gli argomenti su %1</translation>
    </message>
    <message>
        <source>Les sujets de %1</source>
        <translation>Gli argomenti di %1</translation>
    </message>
    <message>
        <source>%1 valent plus pour toi que je ne le pensais.</source>
        <translation>%1 valgono più per te di quanto pensassi.</translation>
    </message>
    <message>
        <source>%1 valent moins pour toi que je ne le pensais.</source>
        <translation>%1 valgono meno per te di quanto pensassi.</translation>
    </message>
    <message>
        <source>Ce qui remonte</source>
        <translation>Cosa sale</translation>
    </message>
    <message>
        <source>Ce qui descend</source>
        <translation>Cosa scende</translation>
    </message>
    <message>
        <source>Ce qui attend</source>
        <translation>Cosa aspetta</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets d’une heure ou plus remis à plus tard sur %1</source>
        <translation>
            <numerusform>%n argomento di un’ora o più rimandato su %1</numerusform>
            <numerusform>%n argomenti di un’ora o più rimandati su %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets écartés sur %1</source>
        <translation>
            <numerusform>%n argomento scartato su %1</numerusform>
            <numerusform>%n argomenti scartati su %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n corrections, +%1 en moyenne</source>
        <translation>
            <numerusform>%n correzione, +%1 in media</numerusform>
            <numerusform>%n correzioni, +%1 in media</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n corrections, −%1 en moyenne</source>
        <translation>
            <numerusform>%n correzione, −%1 in media</numerusform>
            <numerusform>%n correzioni, −%1 in media</numerusform>
        </translation>
    </message>
    <message>
        <source>Les sujets «&#xa0;%1&#xa0;» sont souvent écartés.</source>
        <translation>Gli argomenti «%1» vengono spesso scartati.</translation>
    </message>
    <message>
        <source>%1 «&#xa0;Pas pour moi&#xa0;» sur %2</source>
        <translation>%1 «Non fa per me» su %2</translation>
    </message>
    <message>
        <source>Les sujets de type «&#xa0;%1&#xa0;»</source>
        <translation>Gli argomenti di tipo «%1»</translation>
    </message>
</context>
<context>
    <name>ReportGeometry</name>
    <message numerus="yes">
        <source>%1 pts</source>
        <translation>
            <numerusform>%1 pt</numerusform>
            <numerusform>%1 pt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportScreen</name>
    <message>
        <source>Ce que ta veille t’a apporté</source>
        <translation>Cosa ti ha portato il tuo monitoraggio</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Bilancio</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message numerus="yes">
        <source>%n adoptés sur %1</source>
        <translation>
            <numerusform>%n adottato su %1</numerusform>
            <numerusform>%n adottati su %1</numerusform>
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
        <translation>Voto 10 su 10, chicca</translation>
    </message>
    <message>
        <source>Note %1 sur 10</source>
        <translation>Voto %1 su 10</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Pas de note&#xa0;: rien n’a pu être lu</source>
        <translation>Nessun voto: non si è potuto leggere nulla</translation>
    </message>
</context>
<context>
    <name>ScreenRegistry</name>
    <message>
        <source>Réglages</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Calibrage</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Prochaine fouille</source>
        <translation>Prossima ricerca</translation>
    </message>
</context>
<context>
    <name>SearchEngine</name>
    <message>
        <source>Erreur inattendue.</source>
        <translation>Errore imprevisto.</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté. Ouvre pelko pour te reconnecter.</source>
        <translation>%1 non è più connesso. Apri pelko per riconnetterti.</translation>
    </message>
    <message>
        <source>Tes sujets</source>
        <translation>I tuoi argomenti</translation>
    </message>
    <message>
        <source>Tes sites</source>
        <translation>I tuoi siti</translation>
    </message>
    <message>
        <source>Lecture et tri</source>
        <translation>Lettura e smistamento</translation>
    </message>
    <message>
        <source>Tes captures</source>
        <translation>Le tue catture</translation>
    </message>
    <message>
        <source>Fouille arrêtée&#xa0;: </source>
        <translation>Ricerca interrotta: </translation>
    </message>
    <message>
        <source>Tes sujets&#xa0;: </source>
        <translation>I tuoi argomenti: </translation>
    </message>
    <message>
        <source>Tes sites&#xa0;: </source>
        <translation>I tuoi siti: </translation>
    </message>
    <message>
        <source>Recherche des pages illisibles&#xa0;: </source>
        <translation>Ricerca delle pagine illeggibili: </translation>
    </message>
    <message>
        <source>Lecture et tri&#xa0;: </source>
        <translation>Lettura e smistamento: </translation>
    </message>
    <message>
        <source>Rien à fouiller&#xa0;: ajoute un dossier de projet ou un sujet dans Ton territoire.</source>
        <translation>Niente da cercare: aggiungi una cartella di progetto o un argomento nel Tuo territorio.</translation>
    </message>
</context>
<context>
    <name>SearchResults</name>
    <message>
        <source>En attente d’étude</source>
        <translation>In attesa di studio</translation>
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
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Aucun sujet</source>
        <translation>Nessun argomento</translation>
    </message>
    <message>
        <source>Fouille du %1</source>
        <translation>Ricerca del %1</translation>
    </message>
    <message>
        <source>Fouille en cours · %1</source>
        <translation>Ricerca in corso · %1</translation>
    </message>
    <message>
        <source>Première fouille à venir</source>
        <translation>Prima ricerca in arrivo</translation>
    </message>
    <message>
        <source>Tous les sujets de la fouille sont triés</source>
        <translation>Tutti gli argomenti della ricerca sono smistati</translation>
    </message>
    <message>
        <source>Environ %1 de tri · %2 de lecture</source>
        <translation>Circa %1 di smistamento · %2 di lettura</translation>
    </message>
    <message>
        <source>Cette semaine</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>Rempli à %1 % de tes %2</source>
        <translation>Pieno al %1 % delle tue %2</translation>
    </message>
    <message>
        <source>Ce que tu as mis de côté</source>
        <translation>Ciò che hai messo da parte</translation>
    </message>
    <message>
        <source>Tout ce que tu as fait</source>
        <translation>Tutto ciò che hai fatto</translation>
    </message>
    <message>
        <source>Là où le pelko a le droit de fouiner, et comment</source>
        <translation>Dove pelko può curiosare, e come</translation>
    </message>
    <message>
        <source>Tes changements comptent dès la prochaine fouille · %1</source>
        <translation>Le tue modifiche contano dalla prossima ricerca · %1</translation>
    </message>
    <message>
        <source>Ce que ta veille t’a apporté</source>
        <translation>Cosa ti ha portato il tuo monitoraggio</translation>
    </message>
    <message>
        <source>suivant ›</source>
        <translation>avanti ›</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets au programme</source>
        <translation>
            <numerusform>%n argomento nel programma</numerusform>
            <numerusform>%n argomenti nel programma</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets</source>
        <translation>
            <numerusform>%n argomento</numerusform>
            <numerusform>%n argomenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n argomento da smistare</numerusform>
            <numerusform>%n argomenti da smistare</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message numerus="yes">
        <source>%n adoptés sur %1</source>
        <translation>
            <numerusform>%n adottato su %1</numerusform>
            <numerusform>%n adottati su %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SectionSwitch</name>
    <message>
        <source>Je fouille pour toi…</source>
        <translation>Cerco per te…</translation>
    </message>
    <message>
        <source>Pile vide.</source>
        <translation>Pila vuota.</translation>
    </message>
    <message>
        <source>Tout est trié. Prochaine fouille %1.</source>
        <translation>Tutto smistato. Prossima ricerca %1.</translation>
    </message>
    <message>
        <source>Voir le programme</source>
        <translation>Vedi il programma</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Cerca ora</translation>
    </message>
    <message>
        <source>Programme fini, il te reste %1.</source>
        <translation>Programma finito, ti restano %1.</translation>
    </message>
    <message>
        <source>Tout ce que tu as gardé est fait. Je peux fouiller maintenant pour remplir le reste de ta semaine, sans attendre %1.</source>
        <translation>Tutto ciò che hai tenuto è fatto. Posso cercare ora per riempire il resto della settimana, senza aspettare %1.</translation>
    </message>
    <message>
        <source>Voir la réserve</source>
        <translation>Vedi la riserva</translation>
    </message>
    <message>
        <source>Ton programme est vide.</source>
        <translation>Il tuo programma è vuoto.</translation>
    </message>
    <message>
        <source>Ce que tu gardes au tri arrive ici, rangé par urgence et par note.</source>
        <translation>Ciò che tieni durante lo smistamento arriva qui, ordinato per urgenza e voto.</translation>
    </message>
    <message>
        <source>Aller trier</source>
        <translation>Vai a smistare</translation>
    </message>
    <message>
        <source>Rien en réserve.</source>
        <translation>Niente in riserva.</translation>
    </message>
    <message>
        <source>Ta bibliothèque est vide.</source>
        <translation>La tua biblioteca è vuota.</translation>
    </message>
    <message>
        <source>Les sujets que tu termines dans ton programme viennent s’y ranger.</source>
        <translation>Gli argomenti che finisci nel programma vengono sistemati qui.</translation>
    </message>
    <message>
        <source>Ta liste repart de zéro.</source>
        <translation>La tua lista riparte da zero.</translation>
    </message>
    <message>
        <source>Tes anciens sujets sont dans le fichier mis de côté, intacts. Prochaine fouille %1.</source>
        <translation>I tuoi vecchi argomenti sono nel file messo da parte, intatti. Prossima ricerca %1.</translation>
    </message>
    <message>
        <source>Les nouveaux sujets arrivent dans quelques minutes. Tu peux continuer ailleurs&#xa0;: je te préviens.</source>
        <translation>I nuovi argomenti arrivano tra qualche minuto. Puoi continuare altrove: ti avviso io.</translation>
    </message>
    <message>
        <source>Les sujets mis de côté avec «&#xa0;Plus tard&#xa0;» t’attendent ici. Je te les ressors quand ils bougent.</source>
        <translation>Gli argomenti messi da parte con «Più tardi» ti aspettano qui. Te li ripropongo quando si muovono.</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Apparence</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Veille</source>
        <translation>Monitoraggio</translation>
    </message>
    <message>
        <source>Lancement</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
</context>
<context>
    <name>Shortcut</name>
    <message>
        <source>Espace</source>
        <translation>Spazio</translation>
    </message>
</context>
<context>
    <name>ShortcutsSheet</name>
    <message>
        <source>Partout</source>
        <translation>Ovunque</translation>
    </message>
    <message>
        <source>À trier</source>
        <translation>Da smistare</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Lancer dans %1 ou approfondir avec %2</source>
        <translation>Avvia in %1 o approfondisci con %2</translation>
    </message>
    <message>
        <source>Réserve et Bibliothèque</source>
        <translation>Riserva e Biblioteca</translation>
    </message>
</context>
<context>
    <name>SourceList</name>
    <message>
        <source>Sources</source>
        <translation>Fonti</translation>
    </message>
</context>
<context>
    <name>StartRefusal</name>
    <message>
        <source>Fermer</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Pelko ne démarre pas&#xa0;: son dossier de données est inutilisable</source>
        <translation>Pelko non si avvia: la sua cartella dei dati è inutilizzabile</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2. Pelko y garde tes sujets et doit pouvoir y écrire. Corrige-le, puis relance Pelko.</source>
        <translation>%1: %2. Pelko vi conserva i tuoi argomenti e deve potervi scrivere. Correggi il problema, poi riavvia Pelko.</translation>
    </message>
    <message>
        <source>Un fichier occupe la place de ce dossier</source>
        <translation>Un file occupa il posto di questa cartella</translation>
    </message>
    <message>
        <source>Pelko ne démarre pas&#xa0;: son dossier n’est pas protégé</source>
        <translation>Pelko non si avvia: la sua cartella non è protetta</translation>
    </message>
    <message>
        <source>D’autres comptes de cet ordinateur peuvent écrire dans le dossier de données de Pelko (%1)&#xa0;: ils pourraient modifier tes sujets ou empêcher Pelko de démarrer. Réserve ce dossier à ton compte (chmod 700 «&#xa0;%1&#xa0;»), puis relance Pelko.</source>
        <translation>Altri account di questo computer possono scrivere nella cartella dei dati di Pelko (%1): potrebbero modificare i tuoi argomenti o impedire l’avvio di Pelko. Riserva questa cartella al tuo account (chmod 700 «%1»), poi riavvia Pelko.</translation>
    </message>
    <message>
        <source>Pelko tourne déjà</source>
        <translation>Pelko è già aperto</translation>
    </message>
    <message>
        <source>Un autre Pelko se sert déjà de ton dossier de données (%1), mais il ne répond pas. Attends qu’il ait fini de démarrer, ou ferme-le, puis relance Pelko.</source>
        <translation>Un altro Pelko usa già la tua cartella dei dati (%1), ma non risponde. Aspetta che finisca di avviarsi, o chiudilo, poi riapri Pelko.</translation>
    </message>
</context>
<context>
    <name>TerminalLauncher</name>
    <message>
        <source>le terminal choisi est introuvable.</source>
        <translation>il terminale scelto non si trova.</translation>
    </message>
    <message>
        <source>le dossier du projet est introuvable.</source>
        <translation>la cartella del progetto non si trova.</translation>
    </message>
    <message>
        <source>Le Terminal n’a pas pu être ouvert&#xa0;: %1</source>
        <translation>Impossibile aprire il Terminale: %1</translation>
    </message>
</context>
<context>
    <name>TerritoryEdits</name>
    <message>
        <source>un projet</source>
        <translation>un progetto</translation>
    </message>
</context>
<context>
    <name>Tier</name>
    <message>
        <source>Urgent</source>
        <translation>Urgente</translation>
    </message>
    <message>
        <source>Très pertinent</source>
        <translation>Molto pertinente</translation>
    </message>
    <message>
        <source>Pertinent</source>
        <translation>Pertinente</translation>
    </message>
    <message>
        <source>À connaître</source>
        <translation>Da sapere</translation>
    </message>
    <message>
        <source>À creuser</source>
        <translation>Da approfondire</translation>
    </message>
    <message>
        <source>Urgent</source>
        <comment>plural</comment>
        <translation>Urgente</translation>
    </message>
    <message>
        <source>Très pertinents</source>
        <translation>Molto pertinenti</translation>
    </message>
    <message>
        <source>Pertinents</source>
        <translation>Pertinenti</translation>
    </message>
    <message>
        <source>À connaître</source>
        <comment>plural</comment>
        <translation>Da sapere</translation>
    </message>
    <message>
        <source>À creuser</source>
        <comment>plural</comment>
        <translation>Da approfondire</translation>
    </message>
</context>
<context>
    <name>Topic</name>
    <message>
        <source>Sécurité</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Changement cassant</source>
        <translation>Modifica incompatibile</translation>
    </message>
    <message>
        <source>À migrer</source>
        <translation>Da migrare</translation>
    </message>
    <message>
        <source>Amélioration</source>
        <translation>Miglioramento</translation>
    </message>
    <message>
        <source>Nouvelle API</source>
        <translation>Nuova API</translation>
    </message>
    <message>
        <source>Outillage</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Articolo</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Outil</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Pacchetto</translation>
    </message>
    <message>
        <source>Produit</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Discussion</source>
        <translation>Discussione</translation>
    </message>
    <message>
        <source>Annonce</source>
        <translation>Annuncio</translation>
    </message>
    <message>
        <source>Avant le %1</source>
        <translation>Prima del %1</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgente</translation>
    </message>
    <message>
        <source>Publié le %1</source>
        <translation>Pubblicato il %1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
</context>
<context>
    <name>TopicFileSync</name>
    <message>
        <source>Je n’arrive pas à lire ton fichier de sujets (erreur du disque)&#xa0;: je n’écris pas par-dessus</source>
        <translation>Non riesco a leggere il tuo file degli argomenti (errore del disco): non ci scrivo sopra</translation>
    </message>
    <message>
        <source>Un autre programme écrit encore ton fichier de sujets&#xa0;: je n’écris pas par-dessus</source>
        <translation>Un altro programma sta ancora scrivendo il tuo file degli argomenti: non ci scrivo sopra</translation>
    </message>
    <message>
        <source>Ton dossier de données a été remplacé pendant que je tournais (une copie, une restauration)&#xa0;: je n’y écris plus. Quitte et relance Pelko pour reprendre sur ce dossier</source>
        <translation>La tua cartella dei dati è stata sostituita mentre ero in funzione (una copia, un ripristino): non ci scrivo più. Esci e riavvia Pelko per riprendere con questa cartella</translation>
    </message>
    <message>
        <source>Le fichier %1 est en lecture seule</source>
        <translation>Il file %1 è di sola lettura</translation>
    </message>
    <message>
        <source>Ton fichier de sujets est illisible et je n’ai pas pu le mettre de côté : je n’écris pas par-dessus</source>
        <translation>Il tuo file degli argomenti è illeggibile e non sono riuscito a metterlo da parte: non ci scrivo sopra</translation>
    </message>
</context>
<context>
    <name>TriageBar</name>
    <message>
        <source>Garder</source>
        <translation>Tieni</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Pas pour moi</source>
        <translation>Non fa per me</translation>
    </message>
    <message>
        <source>Gardé pour le programme.</source>
        <translation>Tenuto per il programma.</translation>
    </message>
    <message>
        <source>Mis en réserve.</source>
        <translation>Messo nella riserva.</translation>
    </message>
    <message>
        <source>Mis de côté.</source>
        <translation>Messo da parte.</translation>
    </message>
</context>
<context>
    <name>TriageHint</name>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 su %2</translation>
    </message>
</context>
<context>
    <name>UnsavedQuitSheet</name>
    <message>
        <source>%1. Si tu quittes maintenant, tes derniers changements sont perdus. Je peux réessayer, ou, puisque je ne peux rien écrire à côté de ton fichier, garder une copie de tes sujets dans %2.</source>
        <translation>%1. Se esci ora, le tue ultime modifiche vanno perse. Posso riprovare oppure, visto che non posso scrivere nulla accanto al tuo file, conservare una copia dei tuoi argomenti in %2.</translation>
    </message>
    <message>
        <source>Tes derniers changements ne sont pas enregistrés.</source>
        <translation>Le tue ultime modifiche non sono salvate.</translation>
    </message>
    <message>
        <source>%1. Si tu quittes maintenant, tes derniers changements sont perdus. Je peux réessayer, ou garder une copie de tes sujets à côté de ton fichier, dans %2.</source>
        <translation>%1. Se esci ora, le tue ultime modifiche vanno perse. Posso riprovare, o tenere una copia dei tuoi argomenti accanto al tuo file, in %2.</translation>
    </message>
    <message>
        <source>L’enregistrement n’a pas fini à temps</source>
        <translation>Il salvataggio non è finito in tempo</translation>
    </message>
    <message>
        <source>Je n’ai pas pu écrire la copie non plus&#xa0;: %1</source>
        <translation>Non sono riuscito a scrivere neanche la copia: %1</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Garder une copie</source>
        <translation>Tieni una copia</translation>
    </message>
    <message>
        <source>Quitter quand même</source>
        <translation>Esci comunque</translation>
    </message>
</context>
<context>
    <name>WeekTile</name>
    <message>
        <source>Semaine remplie ✓</source>
        <translation>Settimana piena ✓</translation>
    </message>
    <message>
        <source>%1 au programme</source>
        <translation>%1 nel programma</translation>
    </message>
    <message>
        <source>reste %1, tout au programme</source>
        <translation>restano %1, tutto nel programma</translation>
    </message>
    <message>
        <source>programme vide</source>
        <translation>programma vuoto</translation>
    </message>
    <message>
        <source>Compléter ma semaine ›</source>
        <translation>Completa la mia settimana ›</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Ajouter un sujet, depuis n’importe quelle app</source>
        <translation>Aggiungi un argomento, da qualsiasi app</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>Aggiungi un argomento</translation>
    </message>
    <message>
        <source>Aller à une rubrique</source>
        <translation>Vai a una sezione</translation>
    </message>
    <message>
        <source>Passer du menu au contenu</source>
        <translation>Passa dal menu al contenuto</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Cerca ora</translation>
    </message>
    <message>
        <source>Annuler le dernier tri</source>
        <translation>Annulla l’ultimo smistamento</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>%1  ou  %2</source>
        <translation>%1  o  %2</translation>
    </message>
    <message>
        <source>Ces raccourcis</source>
        <translation>Queste scorciatoie</translation>
    </message>
</context>
<context>
    <name>Worth</name>
    <message>
        <source>Bof</source>
        <translation>Mah</translation>
    </message>
    <message>
        <source>Utile</source>
        <translation>Utile</translation>
    </message>
    <message>
        <source>Pépite</source>
        <translation>Chicca</translation>
    </message>
</context>
<context>
    <name>pelko::app::MenuCommands</name>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Cerca ora</translation>
    </message>
    <message>
        <source>Rechercher des mises à jour…</source>
        <translation>Cerca aggiornamenti…</translation>
    </message>
    <message>
        <source>Réglages…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Raccourcis clavier</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Envoyer un retour…</source>
        <translation>Invia un feedback…</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Annuler le tri</source>
        <translation>Annulla lo smistamento</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Masquer la barre latérale</source>
        <translation>Nascondi la barra laterale</translation>
    </message>
    <message>
        <source>Afficher la barre latérale</source>
        <translation>Mostra la barra laterale</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Aller</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>Fouille</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>pelko::app::Notifier</name>
    <message>
        <source>Urgent · %1</source>
        <translation>Urgente · %1</translation>
    </message>
    <message>
        <source>ta stack</source>
        <translation>il tuo stack</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Trier maintenant</source>
        <translation>Smista ora</translation>
    </message>
    <message>
        <source>Je n’ai pas pu fouiller</source>
        <translation>Non sono riuscito a cercare</translation>
    </message>
    <message>
        <source>Ton programme de la semaine</source>
        <translation>Il tuo programma della settimana</translation>
    </message>
    <message numerus="yes">
        <source>et %n autres sujets à trier</source>
        <translation>
            <numerusform>e un altro argomento da smistare</numerusform>
            <numerusform>e altri %n argomenti da smistare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n argomento da smistare</numerusform>
            <numerusform>%n argomenti da smistare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets t’attendent encore. Un créneau avant le week-end&#xa0;?</source>
        <translation>
            <numerusform>%n argomento ti aspetta ancora. Uno spazio prima del weekend?</numerusform>
            <numerusform>%n argomenti ti aspettano ancora. Uno spazio prima del weekend?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::app::PelkoApplication</name>
    <message>
        <source>Ouvrir pelko</source>
        <translation>Apri pelko</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>Aggiungi un argomento</translation>
    </message>
</context>
<context>
    <name>pelko::design::ComingSoon</name>
    <message>
        <source>Bientôt ici</source>
        <translation>Presto qui</translation>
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
        <translation>Cerco sul web per te.</translation>
    </message>
    <message>
        <source>Tu pourras toujours changer d’IA plus tard dans les Réglages.</source>
        <translation>Potrai sempre cambiare IA più tardi nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Je n’ai trouvé aucune IA sur ton ordi. Choisis celle qui va avec un compte que tu as déjà.</source>
        <translation>Non ho trovato nessuna IA sul tuo computer. Scegli quella che va con un account che hai già.</translation>
    </message>
    <message>
        <source>Continuer avec %1</source>
        <translation>Continua con %1</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Avec laquelle de tes IA&#xa0;? Je fouille avec ton compte, comme si tu lui parlais toi-même.</source>
        <translation>Con quale delle tue IA? Cerco con il tuo account, come se le parlassi tu.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::CalibrationSheet</name>
    <message>
        <source>Ton premier tri est fait</source>
        <translation>Il tuo primo smistamento è fatto</translation>
    </message>
    <message>
        <source>PREMIER TRI</source>
        <translation>PRIMO SMISTAMENTO</translation>
    </message>
    <message>
        <source>Ces sujets étaient…</source>
        <translation>Questi argomenti erano…</translation>
    </message>
    <message>
        <source>C’est réglé</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>CE QUE J’AI APPRIS</source>
        <translation>COSA HO IMPARATO</translation>
    </message>
    <message>
        <source>Tout se retouche dans Ton territoire&#xa0;: rayon et réflexes.</source>
        <translation>Tutto si ritocca nel Tuo territorio: raggio e riflessi.</translation>
    </message>
    <message>
        <source>Rien de net encore&#xa0;: tes choix ne dessinent pas de règle. J’apprends à chaque tri, et tu verras mes réflexes dans Ton territoire.</source>
        <translation>Ancora niente di chiaro: le tue scelte non disegnano una regola. Imparo a ogni smistamento, e vedrai i miei riflessi nel Tuo territorio.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::GroundStep</name>
    <message>
        <source>Je fouillerai pour un</source>
        <translation>Cercherò per un</translation>
    </message>
    <message>
        <source>Ton métier</source>
        <translation>Il tuo mestiere</translation>
    </message>
    <message>
        <source>Tes projets</source>
        <translation>I tuoi progetti</translation>
    </message>
    <message>
        <source>Dépose le dossier d’un projet</source>
        <translation>Trascina la cartella di un progetto</translation>
    </message>
    <message>
        <source>Je lis ses dépendances pour suivre ta stack, rien d’autre.</source>
        <translation>Leggo le sue dipendenze per seguire il tuo stack, nient’altro.</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>Scegli una cartella…</translation>
    </message>
    <message>
        <source>Dépose un dossier ici, ou</source>
        <translation>Trascina una cartella qui, oppure</translation>
    </message>
    <message>
        <source>choisis-le</source>
        <translation>sceglila</translation>
    </message>
    <message>
        <source>Tes apps</source>
        <translation>Le tue app</translation>
    </message>
    <message>
        <source>clique pour écarter</source>
        <translation>clicca per escludere</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Lancer la première fouille</source>
        <translation>Avvia la prima ricerca</translation>
    </message>
    <message>
        <source>Montre-moi tes projets</source>
        <translation>Mostrami i tuoi progetti</translation>
    </message>
    <message>
        <source>Voilà ce que j’ai trouvé</source>
        <translation>Ecco cosa ho trovato</translation>
    </message>
    <message>
        <source>Ajoute au moins un sujet ou un projet</source>
        <translation>Aggiungi almeno un argomento o un progetto</translation>
    </message>
    <message>
        <source>%1 sur 6 · au-delà, la fouille se dilue</source>
        <translation>%1 su 6 · oltre, la ricerca si diluisce</translation>
    </message>
    <message>
        <source>Retire un sujet pour en ajouter un</source>
        <translation>Togli un argomento per aggiungerne un altro</translation>
    </message>
    <message>
        <source>Ajoute un sujet ou une envie…</source>
        <translation>Aggiungi un argomento o un desiderio…</translation>
    </message>
    <message>
        <source>aucun fichier de dépendances</source>
        <translation>nessun file di dipendenze</translation>
    </message>
    <message>
        <source>Retirer %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Choisis les dossiers de tes projets. Je lis seulement leurs fichiers de dépendances.</source>
        <translation>Scegli le cartelle dei tuoi progetti. Leggo solo i loro file di dipendenze.</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances suivies</source>
        <translation>
            <numerusform>%n dipendenza seguita</numerusform>
            <numerusform>%n dipendenze seguite</numerusform>
        </translation>
    </message>
    <message>
        <source>Dépose leurs dossiers&#xa0;: je lis leurs dépendances pour suivre ta stack, rien d’autre.</source>
        <translation>Trascina le loro cartelle: leggo le loro dipendenze per seguire il tuo stack, nient’altro.</translation>
    </message>
    <message>
        <source>Lu sur ton ordi. Voilà où je chercherai&#xa0;: retire ce qui ne compte pas, ajoute ce qui manque.</source>
        <translation>Letto sul tuo computer. Ecco dove cercherò: togli ciò che non conta, aggiungi ciò che manca.</translation>
    </message>
    <message>
        <source>ton envie</source>
        <translation>un tuo desiderio</translation>
    </message>
    <message>
        <source>%1 ajouté à tes sujets</source>
        <translation>%1 aggiunto ai tuoi argomenti</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::ReadyStep</name>
    <message>
        <source>Rien de solide cette fois. Je refouille lundi.</source>
        <translation>Niente di solido stavolta. Cerco di nuovo lunedì.</translation>
    </message>
    <message>
        <source>Ouvrir pelko</source>
        <translation>Apri pelko</translation>
    </message>
    <message numerus="yes">
        <source>Voir les %n sujets</source>
        <translation>
            <numerusform>Vedi l’argomento</numerusform>
            <numerusform>Vedi i %n argomenti</numerusform>
        </translation>
    </message>
    <message>
        <source>La fouille s’est arrêtée en route.</source>
        <translation>La ricerca si è fermata a metà strada.</translation>
    </message>
    <message>
        <source>La première fouille n’a pas abouti.</source>
        <translation>La prima ricerca non è riuscita.</translation>
    </message>
    <message>
        <source>C’est prêt.</source>
        <translation>È pronto.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Choisir une autre IA</source>
        <translation>Scegli un’altra IA</translation>
    </message>
    <message>
        <source>Ouvrir pelko quand même</source>
        <translation>Apri pelko lo stesso</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets t’attendent dans À trier. Tu les tries au clavier&#xa0;: G, L, X.</source>
        <translation>
            <numerusform>%n argomento ti aspetta in Da smistare. Lo smisti da tastiera: G, L, X.</numerusform>
            <numerusform>%n argomenti ti aspettano in Da smistare. Li smisti da tastiera: G, L, X.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ton IA n’est pas prête&#xa0;: vérifie qu’elle est installée et connectée.</source>
        <translation>La tua IA non è pronta: controlla che sia installata e connessa.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::SearchingStep</name>
    <message>
        <source>Ensuite, je fouille seul chaque lundi à 8:00.</source>
        <translation>Poi cerco da solo ogni lunedì alle 8:00.</translation>
    </message>
    <message>
        <source>Je fouille pour toi</source>
        <translation>Cerco per te</translation>
    </message>
    <message>
        <source>En général quelques minutes par projet%1. Je te préviens quand c’est prêt.</source>
        <translation>Di solito qualche minuto per progetto%1. Ti avviso quando è pronto.</translation>
    </message>
</context>
<context>
    <name>pelko::base::FileWrite</name>
    <message>
        <source>Pelko n’a pas le droit d’écrire à cet endroit</source>
        <translation>Pelko non ha il permesso di scrivere lì</translation>
    </message>
    <message>
        <source>Le disque est en lecture seule</source>
        <translation>Il disco è in sola lettura</translation>
    </message>
    <message>
        <source>Le disque a signalé une erreur de lecture ou d’écriture</source>
        <translation>Il disco ha segnalato un errore di lettura o scrittura</translation>
    </message>
    <message>
        <source>Le dossier des données n’existe plus à cet endroit</source>
        <translation>La cartella dei dati non esiste più lì</translation>
    </message>
    <message>
        <source>Le chemin du fichier n’est pas utilisable</source>
        <translation>Il percorso del file non è utilizzabile</translation>
    </message>
    <message>
        <source>Le système manque de ressources pour ouvrir le fichier</source>
        <translation>Al sistema mancano le risorse per aprire il file</translation>
    </message>
    <message>
        <source>Erreur du système (%1)</source>
        <translation>Errore di sistema (%1)</translation>
    </message>
    <message>
        <source>Plus de place sur le disque</source>
        <translation>Non c’è più spazio sul disco</translation>
    </message>
    <message>
        <source>Écriture interrompue sans raison donnée par le système</source>
        <translation>Scrittura interrotta senza che il sistema desse un motivo</translation>
    </message>
</context>
<context>
    <name>pelko::base::Updater</name>
    <message>
        <source>Tu es à jour</source>
        <translation>Sei aggiornato</translation>
    </message>
    <message>
        <source>pelko %1 est la dernière version.</source>
        <translation>pelko %1 è l’ultima versione.</translation>
    </message>
    <message>
        <source>La mise à jour n’a pas pu s’installer</source>
        <translation>L’aggiornamento non si è potuto installare</translation>
    </message>
    <message>
        <source>pelko reste dans sa version actuelle. Je réessaierai à la prochaine vérification.</source>
        <translation>pelko resta alla versione attuale. Riproverò alla prossima verifica.</translation>
    </message>
    <message>
        <source>Je n’ai pas pu vérifier les mises à jour</source>
        <translation>Non sono riuscito a verificare gli aggiornamenti</translation>
    </message>
    <message>
        <source>Vérifie ta connexion à Internet, puis réessaie.</source>
        <translation>Controlla la connessione a Internet, poi riprova.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::AccuracyCard</name>
    <message>
        <source>Le pelko apprend de toi</source>
        <translation>pelko impara da te</translation>
    </message>
    <message>
        <source>Surestime</source>
        <translation>Sopravvaluta</translation>
    </message>
    <message>
        <source>Sous-estime</source>
        <translation>Sottovaluta</translation>
    </message>
    <message>
        <source>vise juste</source>
        <translation>ci prende</translation>
    </message>
    <message>
        <source>Écart moyen entre ma note et la tienne, sur tes corrections et tes Bof / Utile / Pépite</source>
        <translation>Scarto medio tra il mio voto e il tuo, sulle tue correzioni e sui tuoi Mah / Utile / Chicca</translation>
    </message>
    <message numerus="yes">
        <source>d’écart avec tes notes, sur %n sujets</source>
        <translation>
            <numerusform>di scarto dai tuoi voti, su %n argomento</numerusform>
            <numerusform>di scarto dai tuoi voti, su %n argomenti</numerusform>
        </translation>
    </message>
    <message>
        <source>Par rapport à %1&#xa0;: %2</source>
        <translation>Rispetto a %1: %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::DomainTimeCard</name>
    <message>
        <source>Le remplacer ›</source>
        <translation>Sostituiscilo ›</translation>
    </message>
    <message>
        <source> réglé à %1, aucun sujet traité sur la période.</source>
        <translation> impostato a %1, nessun argomento trattato nel periodo.</translation>
    </message>
    <message>
        <source>Rien de gardé sur la période.</source>
        <translation>Niente tenuto nel periodo.</translation>
    </message>
    <message>
        <source>Tes domaines&#xa0;: prévu et réel</source>
        <translation>I tuoi ambiti: previsto e reale</translation>
    </message>
    <message>
        <source>1 case = 1 h · trait&#xa0;: prévu</source>
        <translation>1 casella = 1 h · tratto: previsto</translation>
    </message>
    <message>
        <source>1 case = %1 h · trait&#xa0;: prévu</source>
        <translation>1 casella = %1 h · tratto: previsto</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2 sur %3</source>
        <translation>%1: %2 su %3</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::GemsCard</name>
    <message>
        <source>Tout voir dans la Bibliothèque ›</source>
        <translation>Vedi tutto nella Biblioteca ›</translation>
    </message>
    <message>
        <source>Tes pépites</source>
        <translation>Le tue chicche</translation>
    </message>
    <message>
        <source>adopté dans %1</source>
        <translation>adottato in %1</translation>
    </message>
    <message>
        <source>%1 sur la période</source>
        <translation>%1 nel periodo</translation>
    </message>
    <message>
        <source>Tes pépites · %1</source>
        <translation>Le tue chicche · %1</translation>
    </message>
    <message>
        <source>★ Pépite</source>
        <translation>★ Chicca</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::RegularityCard</name>
    <message>
        <source>Régularité</source>
        <translation>Regolarità</translation>
    </message>
    <message>
        <source>autres jours</source>
        <translation>altri giorni</translation>
    </message>
    <message>
        <source>/ sem.</source>
        <translation>/ sett.</translation>
    </message>
    <message numerus="yes">
        <source>%n semaines</source>
        <translation>
            <numerusform>%n settimana</numerusform>
            <numerusform>%n settimane</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::ReportCard</name>
    <message>
        <source>ÇA MONTE</source>
        <translation>IN CRESCITA</translation>
    </message>
    <message>
        <source>À SURVEILLER</source>
        <translation>DA TENERE D’OCCHIO</translation>
    </message>
    <message>
        <source>Rien de marquant cette période.</source>
        <translation>Niente di notevole in questo periodo.</translation>
    </message>
    <message>
        <source>Rien à signaler.</source>
        <translation>Niente da segnalare.</translation>
    </message>
    <message>
        <source>Part de tes décisions qui suivent ma note&#xa0;: gardé à 6 et plus, écarté en dessous.</source>
        <translation>Quota delle tue decisioni che seguono il mio voto: tenuto da 6 in su, scartato sotto.</translation>
    </message>
    <message>
        <source>Marque «&#xa0;Pépite&#xa0;» les sujets qui valaient vraiment le coup, dans la Bibliothèque&#xa0;: ils apparaîtront ici.</source>
        <translation>Segna come «Chicca» nella Biblioteca gli argomenti che ne valevano davvero la pena: appariranno qui.</translation>
    </message>
    <message>
        <source>d’affilée. Un pétale par jour&#xa0;: sa longueur = ton temps moyen ce jour-là, sur 4 semaines.</source>
        <translation>di fila. Un petalo al giorno: la sua lunghezza = il tuo tempo medio quel giorno, su 4 settimane.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::ReportPending</name>
    <message>
        <source>Ton premier bilan arrive bientôt.</source>
        <translation>Il tuo primo bilancio arriva presto.</translation>
    </message>
    <message>
        <source>Voir un bilan d’exemple</source>
        <translation>Vedi un bilancio di esempio</translation>
    </message>
    <message numerus="yes">
        <source>Il me faut au moins %n sujets faits pour te dire quelque chose de juste.</source>
        <translation>
            <numerusform>Mi serve almeno %n argomento fatto per dirti qualcosa di sensato.</numerusform>
            <numerusform>Mi servono almeno %n argomenti fatti per dirti qualcosa di sensato.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets faits sur %1</source>
        <translation>
            <numerusform>%n argomento fatto su %1</numerusform>
            <numerusform>%n argomenti fatti su %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::TrendsCard</name>
    <message>
        <source>Tendances</source>
        <translation>Tendenze</translation>
    </message>
</context>
<context>
    <name>pelko::share::ProjectChip</name>
    <message>
        <source>Choisi</source>
        <translation>Scelto</translation>
    </message>
</context>
<context>
    <name>pelko::share::ProjectChips</name>
    <message>
        <source>Pour quel projet&#xa0;?</source>
        <translation>Per quale progetto?</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareCommandLine</name>
    <message>
        <source>Il manque le titre après --title.</source>
        <translation>Manca il titolo dopo --title.</translation>
    </message>
    <message>
        <source>Option inconnue&#xa0;: %1</source>
        <translation>Opzione sconosciuta: %1</translation>
    </message>
    <message>
        <source>Utilisation&#xa0;: pelko-share [--title TITRE] LIEN|FICHIER|TEXTE…
Garde une page, un fichier ou un texte pour la prochaine fouille de pelko.
Un texte peut aussi arriver sur l’entrée standard&#xa0;: echo &quot;…&quot; | pelko-share

  --title TITRE   le titre de ce que tu partages
  -h, --help      affiche cette aide
</source>
        <translation>Uso: pelko-share [--title TITOLO] LINK|FILE|TESTO…
Tiene una pagina, un file o un testo per la prossima ricerca di pelko.
Un testo può arrivare anche dallo standard input: echo &quot;…&quot; | pelko-share

  --title TITOLO  il titolo di ciò che condividi
  -h, --help      mostra questo aiuto
</translation>
    </message>
    <message>
        <source>%1 est un dossier&#xa0;: je ne partage que des liens, des fichiers et du texte.</source>
        <translation>%1 è una cartella: condivido solo link, file e testo.</translation>
    </message>
    <message>
        <source>%1 n’est pas un fichier ordinaire&#xa0;: je ne le lis pas et ne le partage pas.</source>
        <translation>%1 non è un file normale: non lo leggo e non lo condivido.</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareModel</name>
    <message>
        <source>Je n’ai pas pu le transmettre à pelko. Ouvre pelko une fois, puis réessaie.</source>
        <translation>Non sono riuscito a passarlo a pelko. Apri pelko una volta, poi riprova.</translation>
    </message>
    <message>
        <source>Ton disque est plein&#xa0;: je n’ai pas pu le garder pour pelko. Libère un peu de place, puis réessaie.</source>
        <translation>Il tuo disco è pieno: non sono riuscito a tenerlo per pelko. Libera un po’ di spazio, poi riprova.</translation>
    </message>
    <message>
        <source>C’est trop long pour pelko (plus de 8 Mo)&#xa0;: raccourcis ton pourquoi, puis réessaie.</source>
        <translation>È troppo lungo per pelko (più di 8 MB): accorcia il tuo perché, poi riprova.</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareSheet</name>
    <message>
        <source>pelko — À étudier à la prochaine fouille</source>
        <translation>pelko — Da studiare alla prossima ricerca</translation>
    </message>
    <message>
        <source>À étudier à la prochaine fouille</source>
        <translation>Da studiare alla prossima ricerca</translation>
    </message>
    <message>
        <source>J’ai aussi le texte de la page, tel que tu le vois.</source>
        <translation>Ho anche il testo della pagina, così come lo vedi.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Dépose ici un lien, un fichier ou un texte.</source>
        <translation>Trascina qui un link, un file o un testo.</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)&#xa0;: ce que tu veux en tirer</source>
        <translation>Perché? (facoltativo): cosa vuoi ricavarne</translation>
    </message>
</context>
<context>
    <name>pelko::share::StandardInput</name>
    <message>
        <source>Le texte reçu sur l’entrée standard dépasse %1 Mo&#xa0;: je ne le partage pas.</source>
        <translation>Il testo ricevuto dallo standard input supera i %1 MB: non lo condivido.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::NextSearchPanel</name>
    <message>
        <source>Prochaine fouille</source>
        <translation>Prossima ricerca</translation>
    </message>
    <message>
        <source>Changer les jours et l’heure</source>
        <translation>Cambia giorni e ora</translation>
    </message>
    <message>
        <source>Ce que je fouille</source>
        <translation>Cosa cerco</translation>
    </message>
    <message>
        <source>Ton territoire ›</source>
        <translation>Il tuo territorio ›</translation>
    </message>
    <message>
        <source>Tout étudier maintenant</source>
        <translation>Studia tutto ora</translation>
    </message>
    <message>
        <source>Colle un lien ou tape une idée…</source>
        <translation>Incolla un link o scrivi un’idea…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Rien en attente.</source>
        <translation>Niente in attesa.</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>FOUILLE EN COURS</source>
        <translation>RICERCA IN CORSO</translation>
    </message>
    <message>
        <source>PROCHAINE FOUILLE</source>
        <translation>PROSSIMA RICERCA</translation>
    </message>
    <message>
        <source>En cours…</source>
        <translation>In corso…</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Cerca ora</translation>
    </message>
    <message>
        <source>Ce que tu m’as confié · %1</source>
        <translation>Ciò che mi hai affidato · %1</translation>
    </message>
    <message>
        <source>Tes apps</source>
        <translation>Le tue app</translation>
    </message>
    <message>
        <source>Choisir les apps et les outils dont je tiens compte</source>
        <translation>Scegli le app e gli strumenti di cui tengo conto</translation>
    </message>
    <message>
        <source>Rayon</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>clique pour écarter</source>
        <translation>clicca per escludere</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances</source>
        <translation>
            <numerusform>%n dipendenza</numerusform>
            <numerusform>%n dipendenze</numerusform>
        </translation>
    </message>
    <message>
        <source>Un lien, un fichier ou une idée à creuser&#xa0;: ajoute-le ici, avec &lt;b&gt;%1&lt;/b&gt; ou depuis l’icône de pelko. Je l’étudierai à cette fouille.</source>
        <translation>Un link, un file o un’idea da approfondire: aggiungilo qui, con &lt;b&gt;%1&lt;/b&gt; o dall’icona di pelko. Lo studierò a questa ricerca.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::PendingRow</name>
    <message>
        <source>Étudier</source>
        <translation>Studia</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>L’étudier maintenant, sans attendre la fouille</source>
        <translation>Studialo ora, senza aspettare la ricerca</translation>
    </message>
    <message>
        <source>Sans projet</source>
        <translation>Senza progetto</translation>
    </message>
    <message>
        <source>+ Ajouter un pourquoi</source>
        <translation>+ Aggiungi un perché</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? ce que tu veux en tirer</source>
        <translation>Perché? cosa vuoi ricavarne</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::ScheduleEditor</name>
    <message>
        <source>Passages du pelko</source>
        <translation>Passaggi di pelko</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Heure de la fouille</source>
        <translation>Ora della ricerca</translation>
    </message>
</context>
<context>
    <name>pelko::ui::capture::MenuBarPanel</name>
    <message>
        <source>  Ajouter un sujet</source>
        <translation>  Aggiungi un argomento</translation>
    </message>
    <message>
        <source>Ouvrir pelko</source>
        <translation>Apri pelko</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Un lien vient d’être copié</source>
        <translation>È appena stato copiato un link</translation>
    </message>
    <message>
        <source>pelko ne le lit que si tu le colles</source>
        <translation>pelko lo legge solo se lo incolli</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Colle, glisse ou tape une idée…</source>
        <translation>Incolla, trascina o scrivi un’idea…</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Je l’étudie à la prochaine fouille.</source>
        <translation>Lo studio alla prossima ricerca.</translation>
    </message>
    <message>
        <source>Étudier maintenant</source>
        <translation>Studia ora</translation>
    </message>
    <message>
        <source>Aucun projet</source>
        <translation>Nessun progetto</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)&#xa0;: ce que tu veux en tirer</source>
        <translation>Perché? (facoltativo): cosa vuoi ricavarne</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;?</source>
        <translation>Perché?</translation>
    </message>
    <message>
        <source>Ajouté&#xa0;: %1</source>
        <translation>Aggiunto: %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AddToolPopover</name>
    <message>
        <source>Un outil que tu utilises</source>
        <translation>Uno strumento che usi</translation>
    </message>
    <message>
        <source>Canva, Notion, Miro…</source>
        <translation>Canva, Notion, Miro…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Même s’il n’est pas installé&#xa0;: un site, une app web…</source>
        <translation>Anche se non è installato: un sito, un’app web…</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AgentSetupTile</name>
    <message>
        <source>Installer</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Autoriser pelko</source>
        <translation>Autorizza pelko</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Rouvrir la page</source>
        <translation>Riapri la pagina</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Copier les commandes</source>
        <translation>Copia i comandi</translation>
    </message>
    <message>
        <source>En attente…</source>
        <translation>In attesa…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Connesso</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AppsGrid</name>
    <message>
        <source>Tes apps et outils</source>
        <translation>Le tue app e i tuoi strumenti</translation>
    </message>
    <message>
        <source>Le retirer</source>
        <translation>Rimuovilo</translation>
    </message>
    <message>
        <source>Ajouter un outil</source>
        <translation>Aggiungi uno strumento</translation>
    </message>
    <message>
        <source>Le reprendre</source>
        <translation>Riprendilo</translation>
    </message>
    <message>
        <source>L’écarter</source>
        <translation>Escludilo</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefPending</name>
    <message>
        <source>Je n’ai pas pu écrire la fiche.</source>
        <translation>Non sono riuscito a scrivere la scheda.</translation>
    </message>
    <message>
        <source>Les sources n’ont pas répondu, ou ton IA non plus.</source>
        <translation>Le fonti non hanno risposto, e nemmeno la tua IA.</translation>
    </message>
    <message>
        <source>J’écris la fiche de lecture…</source>
        <translation>Scrivo la scheda di lettura…</translation>
    </message>
    <message>
        <source>Je relis les sources · environ une minute</source>
        <translation>Rileggo le fonti · circa un minuto</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefReading</name>
    <message>
        <source>SUR CETTE FICHE</source>
        <translation>IN QUESTA SCHEDA</translation>
    </message>
    <message>
        <source>%1 de lecture</source>
        <translation>%1 di lettura</translation>
    </message>
    <message numerus="yes">
        <source>%n sources relues</source>
        <translation>
            <numerusform>%n fonte riletta</numerusform>
            <numerusform>%n fonti rilette</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefView</name>
    <message>
        <source>L’essentiel</source>
        <translation>L’essenziale</translation>
    </message>
    <message>
        <source>Le détail</source>
        <translation>Il dettaglio</translation>
    </message>
    <message>
        <source>Pour %1</source>
        <translation>Per %1</translation>
    </message>
    <message>
        <source>Pour toi</source>
        <translation>Per te</translation>
    </message>
    <message>
        <source>Ce qui reste flou</source>
        <translation>Cosa resta poco chiaro</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fonti</translation>
    </message>
    <message>
        <source>Fiche de lecture · %1</source>
        <translation>Scheda di lettura · %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sources relues</source>
        <translation>
            <numerusform>%n fonte riletta</numerusform>
            <numerusform>%n fonti rilette</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CorrectionEditor</name>
    <message>
        <source>TA NOTE</source>
        <translation>IL TUO VOTO</translation>
    </message>
    <message>
        <source>Ou dis-le avec tes mots…</source>
        <translation>Oppure dillo con parole tue…</translation>
    </message>
    <message>
        <source>Retirer ma note</source>
        <translation>Togli il mio voto</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Combien ça vaut pour toi&#xa0;?</source>
        <translation>Quanto vale per te?</translation>
    </message>
    <message>
        <source>Le pelko a mis %1. Ta note ne change rien à ce sujet-ci&#xa0;: elle lui apprend à mieux noter les prochains.</source>
        <translation>pelko gli ha dato %1. Il tuo voto non cambia nulla per questo argomento: gli insegna a valutare meglio i prossimi.</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)</source>
        <translation>Perché? (facoltativo)</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CriteriaRow</name>
    <message>
        <source>Pourquoi cette note</source>
        <translation>Perché questo voto</translation>
    </message>
    <message>
        <source>Impact</source>
        <translation>Impatto</translation>
    </message>
    <message>
        <source>Utilisable</source>
        <translation>Utilizzabile</translation>
    </message>
    <message>
        <source>Nouveauté</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>Fiabilité</source>
        <translation>Affidabilità</translation>
    </message>
    <message>
        <source>Donne ta propre note&#xa0;: le pelko en tient compte aux prochaines fouilles</source>
        <translation>Dai il tuo voto: pelko ne tiene conto nelle prossime ricerche</translation>
    </message>
    <message>
        <source>Ta note&#xa0;: %1</source>
        <translation>Il tuo voto: %1</translation>
    </message>
    <message>
        <source>Pas d’accord&#xa0;?</source>
        <translation>Non sei d’accordo?</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CriterionGauge</name>
    <message>
        <source>%1 %2 sur 5</source>
        <translation>%1 %2 su 5</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::DeepenButton</name>
    <message>
        <source>Copié · colle-le avec %1</source>
        <translation>Copiato · incollalo con %1</translation>
    </message>
    <message>
        <source>Approfondir avec Claude</source>
        <translation>Approfondisci con Claude</translation>
    </message>
    <message>
        <source>Approfondir avec ChatGPT</source>
        <translation>Approfondisci con ChatGPT</translation>
    </message>
    <message>
        <source>Lancer dans Claude Code</source>
        <translation>Avvia in Claude Code</translation>
    </message>
    <message>
        <source>Lancer dans Codex</source>
        <translation>Avvia in Codex</translation>
    </message>
    <message>
        <source>Ouvre le terminal dans le dossier du projet.</source>
        <translation>Apre il terminale nella cartella del progetto.</translation>
    </message>
    <message>
        <source>le terminal ne répond pas.</source>
        <translation>il terminale non risponde.</translation>
    </message>
    <message>
        <source>ce dossier est fermé dans ton territoire.</source>
        <translation>questa cartella è chiusa nel tuo territorio.</translation>
    </message>
    <message>
        <source>le terminal choisi est introuvable.</source>
        <translation>il terminale scelto non si trova.</translation>
    </message>
    <message>
        <source>Lancement impossible</source>
        <translation>Avvio impossibile</translation>
    </message>
    <message>
        <source>Aucun navigateur ne s’est ouvert</source>
        <translation>Non si è aperto nessun browser</translation>
    </message>
    <message>
        <source>Le sujet est copié. Ouvre %1 dans ton navigateur, puis colle-le avec %2.</source>
        <translation>L’argomento è copiato. Apri %1 nel tuo browser, poi incollalo con %2.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copie le sujet et ouvre une conversation&#xa0;: colle-le, rien ne part sans toi.</source>
        <translation>Copia l’argomento e apre una conversazione: incollalo, senza di te non parte nulla.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::KeyedButton</name>
    <message>
        <source>Touche %1</source>
        <translation>Tasto %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::ScoreChip</name>
    <message>
        <source>La note du pelko</source>
        <translation>Il voto di pelko</translation>
    </message>
    <message>
        <source>%1 sur 10</source>
        <translation>%1 su 10</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::SiteChip</name>
    <message>
        <source>Sur mon réseau (chez moi, au bureau)</source>
        <translation>Sulla mia rete (a casa, in ufficio)</translation>
    </message>
    <message>
        <source>· sur ton réseau</source>
        <translation>· sulla tua rete</translation>
    </message>
    <message>
        <source>Retirer %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>je regarde…</source>
        <translation>guardo…</translation>
    </message>
    <message>
        <source>· je lis ses nouveautés</source>
        <translation>· leggo le sue novità</translation>
    </message>
    <message>
        <source>· je cherche dedans</source>
        <translation>· ci cerco dentro</translation>
    </message>
    <message>
        <source>· injoignable, je réessaie à la prochaine fouille</source>
        <translation>· irraggiungibile, riprovo alla prossima ricerca</translation>
    </message>
    <message>
        <source>· je regarde à la prochaine fouille</source>
        <translation>· guardo alla prossima ricerca</translation>
    </message>
    <message>
        <source>Je n’ai pas pu joindre ce site pour trouver ses nouveautés&#xa0;: je réessaie à la prochaine fouille.</source>
        <translation>Non sono riuscito a raggiungere questo sito per trovare le sue novità: riprovo alla prossima ricerca.</translation>
    </message>
    <message>
        <source>Ce site publie ses nouveautés&#xa0;: je les lis toutes à chaque fouille, sans passer par ton IA.</source>
        <translation>Questo sito pubblica le sue novità: le leggo tutte a ogni ricerca, senza passare dalla tua IA.</translation>
    </message>
    <message>
        <source>Ce site ne publie pas ses nouveautés&#xa0;: ton IA cherche dedans en premier.</source>
        <translation>Questo sito non pubblica le sue novità: la tua IA ci cerca dentro per prima.</translation>
    </message>
    <message>
        <source>Sur ton réseau&#xa0;: je le lis même s’il n’est pas sur internet.</source>
        <translation>Sulla tua rete: lo leggo anche se non è su internet.</translation>
    </message>
    <message>
        <source>Il est chez toi ou au bureau&#xa0;? Dis-le-moi d’un clic droit&#xa0;: «&#xa0;Sur mon réseau&#xa0;».</source>
        <translation>È a casa tua o in ufficio? Dimmelo col clic destro: «Sulla mia rete».</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TopicHeader</name>
    <message>
        <source>Titre et description seulement</source>
        <translation>Solo titolo e descrizione</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TopicInspector</name>
    <message>
        <source>Pourquoi pour toi</source>
        <translation>Perché per te</translation>
    </message>
    <message>
        <source>Premier pas</source>
        <translation>Primo passo</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TriageCard</name>
    <message>
        <source>Pourquoi pour toi</source>
        <translation>Perché per te</translation>
    </message>
    <message>
        <source>Premier pas</source>
        <translation>Primo passo</translation>
    </message>
    <message>
        <source>En détail</source>
        <translation>Nel dettaglio</translation>
    </message>
    <message>
        <source>Ce que ça change</source>
        <translation>Cosa cambia</translation>
    </message>
    <message>
        <source>Effort et risques</source>
        <translation>Impegno e rischi</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fonti</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TriageHint</name>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Premier tri</source>
        <translation>Primo smistamento</translation>
    </message>
    <message>
        <source>Noté&#xa0;: </source>
        <translation>Annotato: </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TrustLine</name>
    <message>
        <source>J’envoie à %1 seulement ça&#xa0;: le fichier de dépendances de chaque projet, le nom de tes apps, tes sujets, tes sites et tes notes. Rien d’autre de ton ordi.</source>
        <translation>Invio a %1 solo questo: il file di dipendenze di ogni progetto, il nome delle tue app, i tuoi argomenti, i tuoi siti e le tue note. Nient’altro del tuo computer.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TrustedSitesRow</name>
    <message>
        <source>Tes sites de référence</source>
        <translation>I tuoi siti di riferimento</translation>
    </message>
    <message>
        <source>Je les regarde en premier à chaque fouille, puis j’élargis au reste du web.</source>
        <translation>Li guardo per primi a ogni ricerca, poi allargo al resto del web.</translation>
    </message>
    <message>
        <source>Un site que tu lis souvent…</source>
        <translation>Un sito che leggi spesso…</translation>
    </message>
    <message>
        <source>Un site que tu lis souvent</source>
        <translation>Un sito che leggi spesso</translation>
    </message>
    <message>
        <source>Ce site est déjà dans ta liste</source>
        <translation>Questo sito è già nella tua lista</translation>
    </message>
    <message>
        <source>%1 ajouté&#xa0;: %2</source>
        <translation>%1 aggiunto: %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::feedback::FeedbackForm</name>
    <message>
        <source>Retirer l’image</source>
        <translation>Rimuovi l’immagine</translation>
    </message>
    <message>
        <source>Envoyer un retour</source>
        <translation>Invia un feedback</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Sujet du retour</source>
        <translation>Oggetto del feedback</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Capturer pelko</source>
        <translation>Cattura pelko</translation>
    </message>
    <message>
        <source>Ajouter des images…</source>
        <translation>Aggiungi immagini…</translation>
    </message>
    <message>
        <source>Joindre la version de pelko, du système et l’IA utilisée</source>
        <translation>Allega le versioni di pelko e del sistema, e l’IA usata</translation>
    </message>
    <message>
        <source>Aucun sujet, aucun fichier.</source>
        <translation>Nessun oggetto, nessun file.</translation>
    </message>
    <message>
        <source>Envoyer avec</source>
        <translation>Invia con</translation>
    </message>
    <message>
        <source>Messagerie</source>
        <translation>App di posta</translation>
    </message>
    <message>
        <source>Préparer l’e-mail</source>
        <translation>Prepara l’e-mail</translation>
    </message>
    <message>
        <source>Joindre des images</source>
        <translation>Allega immagini</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic *.avif)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic *.avif)</translation>
    </message>
    <message>
        <source>Joindre</source>
        <translation>Allega</translation>
    </message>
    <message>
        <source>Préparer l’e-mail (%1)</source>
        <translation>Prepara l’e-mail (%1)</translation>
    </message>
    <message>
        <source>Ce qui marche, ce qui coince, ce qui manque&#xa0;: tout aide. Le message s’ouvre prêt, tu l’envoies toi-même.</source>
        <translation>Cosa funziona, cosa si inceppa, cosa manca: tutto aiuta. Il messaggio si apre pronto, lo invii tu.</translation>
    </message>
    <message>
        <source>Ou glisse des images ici. «&#xa0;Capturer pelko&#xa0;» joint la fenêtre de pelko telle qu’elle était à l’ouverture de ce formulaire.</source>
        <translation>Oppure trascina qui delle immagini. «Cattura pelko» allega la finestra di pelko com’era all’apertura di questo modulo.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::inbox::DecisionGhost</name>
    <message>
        <source>Gardé · Programme</source>
        <translation>Tenuto · Programma</translation>
    </message>
    <message>
        <source>Plus tard · Réserve</source>
        <translation>Più tardi · Riserva</translation>
    </message>
    <message>
        <source>Écarté</source>
        <translation>Scartato</translation>
    </message>
</context>
<context>
    <name>pelko::ui::inbox::TriageBar</name>
    <message>
        <source>Touche %1</source>
        <translation>Tasto %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::MainWindow</name>
    <message>
        <source>Période</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>Aggiungi un argomento</translation>
    </message>
    <message>
        <source>Ajouter un sujet (%1)</source>
        <translation>Aggiungi un argomento (%1)</translation>
    </message>
    <message>
        <source>Carte agrandie</source>
        <translation>Scheda ingrandita</translation>
    </message>
    <message>
        <source>Carte réduite</source>
        <translation>Scheda ridotta</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::SearchField</name>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Effacer la recherche</source>
        <translation>Cancella la ricerca</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::SearchResults</name>
    <message>
        <source>Résultats de la recherche</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <source>Ni dans la pile, ni au programme, ni en réserve, ni dans la bibliothèque.</source>
        <translation>Né nella pila, né nel programma, né in riserva, né in biblioteca.</translation>
    </message>
    <message>
        <source>Effacer la recherche</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Aucun sujet pour «&#xa0;%1&#xa0;».</source>
        <translation>Nessun argomento per «%1».</translation>
    </message>
    <message>
        <source>Ajouter «&#xa0;%1&#xa0;» à fouiller</source>
        <translation>Aggiungi «%1» da cercare</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets trouvés</source>
        <translation>
            <numerusform>%n argomento trovato</numerusform>
            <numerusform>%n argomenti trovati</numerusform>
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
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::Sidebar</name>
    <message>
        <source>Rubriques</source>
        <translation>Sezioni</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Réglages (%1)</source>
        <translation>Impostazioni (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n argomento da smistare</numerusform>
            <numerusform>%n argomenti da smistare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets au programme</source>
        <translation>
            <numerusform>%n argomento nel programma</numerusform>
            <numerusform>%n argomenti nel programma</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets en réserve</source>
        <translation>
            <numerusform>%n argomento in riserva</numerusform>
            <numerusform>%n argomenti in riserva</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets faits</source>
        <translation>
            <numerusform>%n argomento fatto</numerusform>
            <numerusform>%n argomenti fatti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::WeekRing</name>
    <message>
        <source>%1 % de la semaine</source>
        <translation>%1 % della settimana</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::WeekTile</name>
    <message>
        <source>Ta semaine</source>
        <translation>La tua settimana</translation>
    </message>
    <message>
        <source>Fouille en cours</source>
        <translation>Ricerca in corso</translation>
    </message>
    <message>
        <source>Prochaine fouille</source>
        <translation>Prossima ricerca</translation>
    </message>
    <message>
        <source>Ta semaine&#xa0;: %1, %2</source>
        <translation>La tua settimana: %1, %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::ActionCapsule</name>
    <message>
        <source>Touche %1</source>
        <translation>Tasto %1</translation>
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
        <translation>%1 lette</translation>
    </message>
    <message>
        <source>%1 prévues</source>
        <translation>%1 previste</translation>
    </message>
    <message>
        <source>%1 libres</source>
        <translation>%1 libere</translation>
    </message>
    <message>
        <source>sur %1</source>
        <translation>su %1</translation>
    </message>
    <message numerus="yes">
        <source> · %n passent à la semaine prochaine</source>
        <translation>
            <numerusform> · %n passa alla settimana prossima</numerusform>
            <numerusform> · %n passano alla settimana prossima</numerusform>
        </translation>
    </message>
    <message>
        <source>Budget de la semaine</source>
        <translation>Budget della settimana</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::ProgramTimeline</name>
    <message>
        <source>Fin du programme · %1 de marge</source>
        <translation>Fine del programma · %1 di margine</translation>
    </message>
    <message>
        <source>SEMAINE PROCHAINE</source>
        <translation>SETTIMANA PROSSIMA</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::UrgentTag</name>
    <message>
        <source>URGENT</source>
        <translation>URGENTE</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::AppearancePane</name>
    <message>
        <source>Apparence</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Accento</translation>
    </message>
    <message>
        <source>La couleur des priorités et de l’action principale. Les galeries se recomposent pour ne jamais s’y confondre.</source>
        <translation>Il colore delle priorità e dell’azione principale. Le gallerie si ricompongono per non confondersi mai con esso.</translation>
    </message>
    <message>
        <source>Langue du système</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Celle de l’interface et des résumés que j’écris. Les sujets gardent la langue de leur source.</source>
        <translation>Quella dell’interfaccia e dei riassunti che scrivo. Gli argomenti mantengono la lingua della loro fonte.</translation>
    </message>
    <message>
        <source>pelko doit redémarrer pour changer de langue.</source>
        <translation>pelko deve riavviarsi per cambiare lingua.</translation>
    </message>
    <message>
        <source>Redémarrer</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>pelko n’a pas pu redémarrer. Quitte-le et rouvre-le pour changer de langue.</source>
        <translation>pelko non è riuscito a riavviarsi. Chiudilo e riaprilo per cambiare lingua.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::CapturePane</name>
    <message>
        <source>Rétablir</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Ouvre la capture depuis n’importe quelle app. Change-le s’il entre en conflit avec une autre app.</source>
        <translation>Apre la cattura da qualsiasi app. Cambiala se va in conflitto con un’altra app.</translation>
    </message>
    <message>
        <source>Raccourci de capture</source>
        <translation>Scorciatoia di cattura</translation>
    </message>
    <message>
        <source>Lien copié</source>
        <translation>Link copiato</translation>
    </message>
    <message>
        <source>Quand tu viens de copier un lien, la capture te le propose en tête. Pour la page ouverte dans ton navigateur, copie son adresse (Ctrl+L puis Ctrl+C) avant d’ouvrir la capture.</source>
        <translation>Quando hai appena copiato un link, la cattura te lo propone in cima. Per la pagina aperta nel browser, copia il suo indirizzo (Ctrl+L poi Ctrl+C) prima di aprire la cattura.</translation>
    </message>
    <message>
        <source>Indisponible sous Wayland&#xa0;: aucune app ne peut y écouter un raccourci sur tout le bureau. Ouvre la capture depuis l’icône de pelko.</source>
        <translation>Non disponibile con Wayland: lì nessuna app può ascoltare una scorciatoia su tutto il desktop. Apri la cattura dall’icona di pelko.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::LaunchPane</name>
    <message>
        <source>IA</source>
        <translation>IA</translation>
    </message>
    <message>
        <source>Celle qui fouille et juge pour toi, avec ton abonnement. Ce que je lui envoie ne change pas.</source>
        <translation>Quella che cerca e giudica per te, con il tuo abbonamento. Ciò che le invio non cambia.</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminale</translation>
    </message>
    <message>
        <source>Ouvrir pelko au démarrage de ton ordi</source>
        <translation>Apri pelko all’avvio del computer</translation>
    </message>
    <message>
        <source>Il fouille à l’heure prévue sans que tu aies à l’ouvrir.</source>
        <translation>Cerca all’ora prevista senza che tu debba aprirlo.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Envoyer un retour…</source>
        <translation>Invia un feedback…</translation>
    </message>
    <message>
        <source>Un problème, une idée</source>
        <translation>Un problema, un’idea</translation>
    </message>
    <message>
        <source>Ton logiciel de messagerie s’ouvre avec le message prêt.</source>
        <translation>La tua app di posta si apre con il messaggio pronto.</translation>
    </message>
    <message>
        <source>«&#xa0;Lancer dans %1&#xa0;» ouvre ce terminal dans le dossier du projet.</source>
        <translation>«Avvia in %1» apre questo terminale nella cartella del progetto.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::NotificationsPane</name>
    <message>
        <source>Lundi</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Mardi</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Mercredi</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Jeudi</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Vendredi</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Samedi</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Dimanche</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Autoriser</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Notifications de pelko</source>
        <translation>Notifiche di pelko</translation>
    </message>
    <message>
        <source>À la fin d’une fouille</source>
        <translation>Alla fine di una ricerca</translation>
    </message>
    <message>
        <source>Rappel du programme</source>
        <translation>Promemoria del programma</translation>
    </message>
    <message>
        <source>S’il reste des sujets au programme de la semaine.</source>
        <translation>Se restano argomenti nel programma della settimana.</translation>
    </message>
    <message>
        <source>Jour du rappel</source>
        <translation>Giorno del promemoria</translation>
    </message>
    <message>
        <source>Heure du rappel</source>
        <translation>Ora del promemoria</translation>
    </message>
    <message>
        <source>Quand</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Ton ordi laisse pelko te prévenir.</source>
        <translation>Il tuo computer permette a pelko di avvisarti.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Une seule notification par fouille. Si un sujet urgent sort (faille ou casse qui touche un projet), elle commence par lui. «&#xa0;Seulement si urgent&#xa0;» ne te dérange que dans ce cas.</source>
        <translation>Una sola notifica per ricerca. Se esce un argomento urgente (una falla o una modifica incompatibile che tocca un progetto), inizia da quello. «Solo se urgente» ti disturba solo in quel caso.</translation>
    </message>
    <message>
        <source>Ton ordi attend ta réponse&#xa0;: sans elle, aucune notification ne s’affiche.</source>
        <translation>Il tuo computer aspetta la tua risposta: senza, non appare nessuna notifica.</translation>
    </message>
    <message>
        <source>Refusées sur ton ordi&#xa0;: aucun service de notifications ne répond sur ton bureau.</source>
        <translation>Rifiutate sul tuo computer: nessun servizio di notifiche risponde sul tuo desktop.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::SettingsPanel</name>
    <message>
        <source>Réglages</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Fermer (%1)</source>
        <translation>Chiudi (%1)</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::ShortcutRecorder</name>
    <message>
        <source>Tape ton raccourci…</source>
        <translation>Premi la tua scorciatoia…</translation>
    </message>
    <message>
        <source>%1 est déjà pris par une autre app&#xa0;: ton raccourci reste %2.</source>
        <translation>%1 è già usata da un’altra app: la tua scorciatoia resta %2.</translation>
    </message>
    <message>
        <source>%1 n’existe pas sur ton clavier&#xa0;: ton raccourci reste %2.</source>
        <translation>%1 non esiste sulla tua tastiera: la tua scorciatoia resta %2.</translation>
    </message>
    <message>
        <source>Raccourci de capture&#xa0;: %1</source>
        <translation>Scorciatoia di cattura: %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::WatchPane</name>
    <message>
        <source>Ton temps</source>
        <translation>Il tuo tempo</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>Temps de veille par semaine</source>
        <translation>Tempo di monitoraggio a settimana</translation>
    </message>
    <message>
        <source>10 h</source>
        <translation>10 h</translation>
    </message>
    <message>
        <source>Passages du pelko</source>
        <translation>Passaggi di pelko</translation>
    </message>
    <message>
        <source>Jours</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Ce qu’il cherche</source>
        <translation>Cosa cerca</translation>
    </message>
    <message>
        <source>Ouvrir Ton territoire</source>
        <translation>Apri il Tuo territorio</translation>
    </message>
    <message>
        <source>Projets, sujets, rayon de fouille</source>
        <translation>Progetti, argomenti, raggio di ricerca</translation>
    </message>
    <message numerus="yes">
        <source>%n projets</source>
        <translation>
            <numerusform>%n progetto</numerusform>
            <numerusform>%n progetti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets suivis</source>
        <translation>
            <numerusform>%n argomento seguito</numerusform>
            <numerusform>%n argomenti seguiti</numerusform>
        </translation>
    </message>
    <message>
        <source>Fixe la taille du programme&#xa0;: ce qui dépasse passe à la semaine suivante.</source>
        <translation>Fissa la dimensione del programma: ciò che eccede passa alla settimana successiva.</translation>
    </message>
    <message>
        <source>Ton ordi doit être allumé&#xa0;; sinon je te propose la fouille au réveil.</source>
        <translation>Il computer deve essere acceso; altrimenti ti propongo la ricerca al risveglio.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::AccessCard</name>
    <message>
        <source>Ce qu’il a le droit de lire</source>
        <translation>Cosa può leggere</translation>
    </message>
    <message>
        <source>Tout, sauf…</source>
        <translation>Tutto, tranne…</translation>
    </message>
    <message>
        <source>Seulement…</source>
        <translation>Solo…</translation>
    </message>
    <message>
        <source>Rien de fermé pour l’instant.</source>
        <translation>Niente di chiuso per ora.</translation>
    </message>
    <message>
        <source>+ Fermer un dossier ou un site</source>
        <translation>+ Chiudi una cartella o un sito</translation>
    </message>
    <message>
        <source>+ Ajouter un projet</source>
        <translation>+ Aggiungi un progetto</translation>
    </message>
    <message numerus="yes">
        <source>et %n autres ›</source>
        <translation>
            <numerusform>e %n altro ›</numerusform>
            <numerusform>e altri %n ›</numerusform>
        </translation>
    </message>
    <message>
        <source>Il lit tout ce que tu lui ouvres, sauf&#xa0;:</source>
        <translation>Legge tutto ciò che gli apri, tranne:</translation>
    </message>
    <message>
        <source>Tes projets. Il ne lit que les fichiers de dépendances de leurs dossiers&#xa0;; un projet sans dossier est fouillé d’après sa description.</source>
        <translation>I tuoi progetti. Legge solo i file di dipendenze delle loro cartelle; un progetto senza cartella viene cercato in base alla descrizione.</translation>
    </message>
    <message>
        <source>Aucun dossier&#xa0;: la fouille reste générale.</source>
        <translation>Nessuna cartella: la ricerca resta generale.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::AccessRow</name>
    <message>
        <source>site</source>
        <translation>sito</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ClosedPopover</name>
    <message>
        <source>Fermé au pelko</source>
        <translation>Chiuso a pelko</translation>
    </message>
    <message>
        <source>Un site ou un mot-clé d’adresse…</source>
        <translation>Un sito o una parola chiave dell’indirizzo…</translation>
    </message>
    <message>
        <source>Fermer un site ou un dossier</source>
        <translation>Chiudi un sito o una cartella</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>Scegli una cartella…</translation>
    </message>
    <message>
        <source>Un dossier fermé n’est jamais lu, ni par la fouille ni par les pré-études. Ses sous-dossiers aussi. Un site fermé n’est jamais cité comme source.</source>
        <translation>Una cartella chiusa non viene mai letta, né dalla ricerca né dai pre-studi. Nemmeno le sue sottocartelle. Un sito chiuso non viene mai citato come fonte.</translation>
    </message>
    <message>
        <source>aucune exception</source>
        <translation>nessuna eccezione</translation>
    </message>
    <message numerus="yes">
        <source>%n exceptions</source>
        <translation>
            <numerusform>%n eccezione</numerusform>
            <numerusform>%n eccezioni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainEditor</name>
    <message>
        <source>Retirer</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>+ Nouveau domaine</source>
        <translation>+ Nuovo ambito</translation>
    </message>
    <message>
        <source>Nouveau domaine</source>
        <translation>Nuovo ambito</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainsCard</name>
    <message>
        <source>Tes domaines</source>
        <translation>I tuoi ambiti</translation>
    </message>
    <message>
        <source>Glisse un sommet pour régler son poids · clique un domaine pour le remplacer</source>
        <translation>Trascina un vertice per regolarne il peso · clicca un ambito per sostituirlo</translation>
    </message>
    <message>
        <source>Pourquoi 6 au maximum&#xa0;? Au-delà, chaque domaine pèse trop peu et la fouille se dilue. Les autres restent ici, à un clic.</source>
        <translation>Perché al massimo 6? Oltre, ogni ambito pesa troppo poco e la ricerca si diluisce. Gli altri restano qui, a un clic.</translation>
    </message>
    <message>
        <source>Pourquoi 6 au maximum&#xa0;?</source>
        <translation>Perché al massimo 6?</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainsModel</name>
    <message>
        <source>Agents IA</source>
        <translation>Agenti IA</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Swift et SwiftUI</source>
        <translation>Swift e SwiftUI</translation>
    </message>
    <message>
        <source>Design produit</source>
        <translation>Product design</translation>
    </message>
    <message>
        <source>Design systems</source>
        <translation>Design system</translation>
    </message>
    <message>
        <source>Web front</source>
        <translation>Front-end web</translation>
    </message>
    <message>
        <source>Web perf</source>
        <translation>Prestazioni web</translation>
    </message>
    <message>
        <source>Sécurité mobile</source>
        <translation>Sicurezza mobile</translation>
    </message>
    <message>
        <source>Data viz</source>
        <translation>Data viz</translation>
    </message>
    <message>
        <source>DevOps et CI</source>
        <translation>DevOps e CI</translation>
    </message>
    <message>
        <source>3D et Blender</source>
        <translation>3D e Blender</translation>
    </message>
    <message>
        <source>Expo et React Native</source>
        <translation>Expo e React Native</translation>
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
        <translation>%1 su %2 · il peso di ciascuno nella ricerca</translation>
    </message>
    <message>
        <source>Ajouter un domaine</source>
        <translation>Aggiungi un ambito</translation>
    </message>
    <message>
        <source>Remplacer «&#xa0;%1&#xa0;» par</source>
        <translation>Sostituisci «%1» con</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::InterestRadar</name>
    <message>
        <source>+ Ajouter</source>
        <translation>+ Aggiungi</translation>
    </message>
    <message>
        <source>Tes domaines</source>
        <translation>I tuoi ambiti</translation>
    </message>
    <message>
        <source>%1, poids %2</source>
        <translation>%1, peso %2</translation>
    </message>
    <message>
        <source>Ajouter un domaine, place %1 sur %2</source>
        <translation>Aggiungi un ambito, posto %1 di %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ProjectEditor</name>
    <message>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Kovalo, ma chaîne YouTube, mon PEA…</source>
        <translation>Kovalo, il mio canale YouTube, il mio portafoglio…</translation>
    </message>
    <message>
        <source>Ce que c’est, en une phrase</source>
        <translation>Cos’è, in una frase</translation>
    </message>
    <message>
        <source>Une appli de budget pour les familles, en Kotlin et Compose.</source>
        <translation>Un’app di budget per famiglie, in Kotlin e Compose.</translation>
    </message>
    <message>
        <source>Il s’en sert pour juger ce qui compte pour ce projet, et pour fouiller s’il n’a pas de dossier.</source>
        <translation>Lo usa per giudicare ciò che conta per questo progetto, e per cercare se non ha una cartella.</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Facultatif. Il n’y lira que le fichier de dépendances.</source>
        <translation>Facoltativa. Ci leggerà solo il file di dipendenze.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>NOUVEAU PROJET</source>
        <translation>NUOVO PROGETTO</translation>
    </message>
    <message>
        <source>PROJET</source>
        <translation>PROGETTO</translation>
    </message>
    <message>
        <source>Ce que tu suis</source>
        <translation>Cosa segui</translation>
    </message>
    <message>
        <source>Le dossier du projet. Je lis seulement son fichier de dépendances.</source>
        <translation>La cartella del progetto. Leggo solo il suo file di dipendenze.</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Du code, une chaîne, un tableur, un lancement&#xa0;: le pelko fouille pour lui et juge ce qui le fait avancer.</source>
        <translation>Codice, un canale, un foglio di calcolo, un lancio: pelko cerca per lui e giudica ciò che lo fa avanzare.</translation>
    </message>
    <message>
        <source>Ce nom est déjà celui d’un de tes projets&#xa0;: ouvre-le dans la liste pour le modifier.</source>
        <translation>Questo nome è già quello di un tuo progetto: aprilo nella lista per modificarlo.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ProjectList</name>
    <message>
        <source>Tes projets</source>
        <translation>I tuoi progetti</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::RadiusCard</name>
    <message>
        <source>Jusqu’où il fouille</source>
        <translation>Fin dove cerca</translation>
    </message>
    <message>
        <source>sur ta stack</source>
        <translation>sul tuo stack</translation>
    </message>
    <message>
        <source>sur des outils voisins</source>
        <translation>su strumenti vicini</translation>
    </message>
    <message>
        <source>des découvertes</source>
        <translation>scoperte</translation>
    </message>
    <message>
        <source>Sur 10 sujets d’une fouille&#xa0;:</source>
        <translation>Su 10 argomenti di una ricerca:</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::RadiusTarget</name>
    <message>
        <source>Rayon de fouille</source>
        <translation>Raggio di ricerca</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 su %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesCard</name>
    <message>
        <source>Ses réflexes</source>
        <translation>I suoi riflessi</translation>
    </message>
    <message>
        <source>appris tout seul · coupe ceux qui se trompent</source>
        <translation>imparati da solo · disattiva quelli sbagliati</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesModel</name>
    <message>
        <source>Voir ›</source>
        <translation>Vedi ›</translation>
    </message>
    <message>
        <source>Les mises à jour de ta stack passent avant les nouveautés.</source>
        <translation>Gli aggiornamenti del tuo stack passano prima delle novità.</translation>
    </message>
    <message>
        <source>si tu gardes souvent les sujets de tes dépendances</source>
        <translation>se tieni spesso gli argomenti delle tue dipendenze</translation>
    </message>
    <message>
        <source>Les blogs d’éditeurs plutôt que les agrégateurs.</source>
        <translation>I blog degli editori piuttosto che gli aggregatori.</translation>
    </message>
    <message>
        <source>si tu ouvres surtout les sources officielles</source>
        <translation>se apri soprattutto le fonti ufficiali</translation>
    </message>
    <message>
        <source>Les outils de pur confort sont écartés.</source>
        <translation>Gli strumenti di puro comfort vengono scartati.</translation>
    </message>
    <message>
        <source>Les tutoriels pour débutants.</source>
        <translation>I tutorial per principianti.</translation>
    </message>
    <message>
        <source>si tu les écartes comme déjà connus</source>
        <translation>se li scarti perché già noti</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ riserva</translation>
    </message>
    <message>
        <source>Les sujets longs attendent un créneau libre.</source>
        <translation>Gli argomenti lunghi aspettano uno spazio libero.</translation>
    </message>
    <message>
        <source>si tu reportes souvent ce qui prend plus d’une heure</source>
        <translation>se rimandi spesso ciò che richiede più di un’ora</translation>
    </message>
    <message>
        <source>par exemple</source>
        <translation>per esempio</translation>
    </message>
    <message numerus="yes">
        <source>Voir les %n ›</source>
        <translation>
            <numerusform>Vedi il riflesso ›</numerusform>
            <numerusform>Vedi i %n ›</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n appris tout seul de tes choix</source>
        <translation>
            <numerusform>%n imparato da solo dalle tue scelte</numerusform>
            <numerusform>%n imparati da solo dalle tue scelte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n actifs</source>
        <translation>
            <numerusform>%n attivo</numerusform>
            <numerusform>%n attivi</numerusform>
        </translation>
    </message>
    <message>
        <source>Rien de net pour l’instant&#xa0;: tes choix ne dessinent pas encore de règle.</source>
        <translation>Ancora niente di chiaro: le tue scelte non disegnano ancora una regola.</translation>
    </message>
    <message numerus="yes">
        <source>J’apprends de tes tris&#xa0;: %n décisions sur %1. Ils ressembleront à ça&#xa0;:</source>
        <translation>
            <numerusform>Imparo dai tuoi smistamenti: %n decisione su %1. Saranno così:</numerusform>
            <numerusform>Imparo dai tuoi smistamenti: %n decisioni su %1. Saranno così:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>J’apprends de tes tris&#xa0;: %n décisions sur %1.</source>
        <translation>
            <numerusform>Imparo dai tuoi smistamenti: %n decisione su %1.</numerusform>
            <numerusform>Imparo dai tuoi smistamenti: %n decisioni su %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rien d’appris pour l’instant&#xa0;: il me faut %n décisions de tri, tu en es à %1. Je repère ensuite ce que tu gardes, écartes ou reportes, et j’ajuste mes notes. Chaque réflexe arrivera avec ses chiffres, et tu pourras couper ceux qui se trompent. Par exemple&#xa0;:</source>
        <translation>
            <numerusform>Ancora niente di imparato: mi servono %n decisioni di smistamento, sei a %1. Poi individuo cosa tieni, scarti o rimandi, e regolo i miei voti. Ogni riflesso arriverà con le sue cifre, e potrai disattivare quelli sbagliati. Per esempio:</numerusform>
            <numerusform>Ancora niente di imparato: mi servono %n decisioni di smistamento, sei a %1. Poi individuo cosa tieni, scarti o rimandi, e regolo i miei voti. Ogni riflesso arriverà con le sue cifre, e potrai disattivare quelli sbagliati. Per esempio:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Je repars de zéro&#xa0;: les %n réflexes appris disparaissent et je réapprends à partir de tes prochains tris. On ne peut pas revenir en arrière.</source>
        <translation>
            <numerusform>Riparto da zero: il riflesso imparato sparisce e reimparo dai tuoi prossimi smistamenti. Non si può tornare indietro.</numerusform>
            <numerusform>Riparto da zero: i %n riflessi imparati spariscono e reimparo dai tuoi prossimi smistamenti. Non si può tornare indietro.</numerusform>
        </translation>
    </message>
    <message>
        <source>si tu les marques souvent «&#xa0;Pas pour moi&#xa0;»</source>
        <translation>se li segni spesso «Non fa per me»</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesSheet</name>
    <message>
        <source>Ses réflexes</source>
        <translation>I suoi riflessi</translation>
    </message>
    <message>
        <source>Filtrer les réflexes</source>
        <translation>Filtra i riflessi</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Actifs</source>
        <translation>Attivi</translation>
    </message>
    <message>
        <source>Coupés</source>
        <translation>Disattivati</translation>
    </message>
    <message>
        <source>Tout oublier…</source>
        <translation>Dimentica tutto…</translation>
    </message>
    <message>
        <source>Un réflexe coupé n’est plus appliqué, mais reste appris.</source>
        <translation>Un riflesso disattivato non viene più applicato, ma resta imparato.</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Tout oublier</source>
        <translation>Dimentica tutto</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Tout oublier&#xa0;?</source>
        <translation>Dimenticare tutto?</translation>
    </message>
    <message>
        <source>Réflexes montrés</source>
        <translation>Riflessi mostrati</translation>
    </message>
</context>
<context>
    <name>pelko::ui::updates::UpdateCard</name>
    <message>
        <source>Installation…</source>
        <translation>Installazione…</translation>
    </message>
    <message>
        <source>Une nouvelle version est prête.</source>
        <translation>Una nuova versione è pronta.</translation>
    </message>
    <message>
        <source>Tu peux continuer, je m’en occupe.</source>
        <translation>Puoi continuare, me ne occupo io.</translation>
    </message>
    <message>
        <source>Prête, pelko se relance en 3 secondes.</source>
        <translation>Pronta, pelko si riavvia tra 3 secondi.</translation>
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
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Nouveautés</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>Elle s’installera quand tu quitteras pelko.</source>
        <translation>Si installerà quando chiuderai pelko.</translation>
    </message>
    <message>
        <source>Relancer</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Ouvre la page de téléchargement dans ton navigateur.</source>
        <translation>Apre la pagina di download nel browser.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::updates::UpdateNotesSheet</name>
    <message>
        <source>Quoi de neuf</source>
        <translation>Cosa c’è di nuovo</translation>
    </message>
    <message>
        <source>Installer les prochaines toute seule</source>
        <translation>Installa le prossime da sola</translation>
    </message>
    <message>
        <source>Passer cette version</source>
        <translation>Salta questa versione</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Installer et relancer</source>
        <translation>Installa e riavvia</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Ouvre la page de téléchargement dans ton navigateur.</source>
        <translation>Apre la pagina di download nel browser.</translation>
    </message>
    <message>
        <source>tu as la %1</source>
        <translation>hai la %1</translation>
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
        <translation>Aperto in %1</translation>
    </message>
</context>
</TS>
