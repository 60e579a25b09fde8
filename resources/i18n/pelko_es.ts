<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="fr">
<context>
    <name>AccentTheme</name>
    <message>
        <source>Braise</source>
        <translation>Brasa</translation>
    </message>
    <message>
        <source>Framboise</source>
        <translation>Frambuesa</translation>
    </message>
    <message>
        <source>Lagune</source>
        <translation>Laguna</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Índigo</translation>
    </message>
</context>
<context>
    <name>AccessRow</name>
    <message>
        <source>Retirer %1</source>
        <translation>Quitar %1</translation>
    </message>
</context>
<context>
    <name>AgentSetup</name>
    <message>
        <source>npm est introuvable sur ton ordi&#xa0;: rien n’a été téléchargé. Installe %1 toi-même dans un terminal&#xa0;: sudo apt install npm puis npm install --global --prefix ~/.local %2</source>
        <translation>No encuentro npm en tu ordenador: no se ha descargado nada. Instala %1 tú mismo en una terminal: sudo apt install npm y luego npm install --global --prefix ~/.local %2</translation>
    </message>
</context>
<context>
    <name>AgentSetupTile</name>
    <message>
        <source>Je fouillerai avec ton abonnement Claude.</source>
        <translation>Buscaré con tu suscripción de Claude.</translation>
    </message>
    <message>
        <source>Je fouillerai avec ton compte ChatGPT.</source>
        <translation>Buscaré con tu cuenta de ChatGPT.</translation>
    </message>
    <message>
        <source>Tu autorises pelko à utiliser ton abonnement Claude, Pro ou plus</source>
        <translation>Permites que pelko use tu suscripción de Claude, Pro o superior</translation>
    </message>
    <message>
        <source>Tu autorises pelko à utiliser ton compte ChatGPT, même gratuit</source>
        <translation>Permites que pelko use tu cuenta de ChatGPT, aunque sea gratuita</translation>
    </message>
    <message>
        <source>Avec un abonnement Claude, Pro ou plus</source>
        <translation>Con una suscripción de Claude, Pro o superior</translation>
    </message>
    <message>
        <source>Avec un compte ChatGPT, même gratuit</source>
        <translation>Con una cuenta de ChatGPT, aunque sea gratuita</translation>
    </message>
    <message>
        <source>Installation…</source>
        <translation>Instalando…</translation>
    </message>
    <message>
        <source>Installation… </source>
        <translation>Instalando… </translation>
    </message>
    <message>
        <source>Environ une minute, rien à faire de ton côté.</source>
        <translation>Alrededor de un minuto, no tienes que hacer nada.</translation>
    </message>
    <message>
        <source>Valide la connexion dans la page qui vient de s’ouvrir.</source>
        <translation>Confirma el inicio de sesión en la página que se acaba de abrir.</translation>
    </message>
    <message>
        <source>L’installation n’a pas abouti&#xa0;: vérifie ta connexion à Internet.</source>
        <translation>La instalación no ha funcionado: revisa tu conexión a Internet.</translation>
    </message>
    <message>
        <source>Connexion pas aboutie&#xa0;: la page a été fermée, ou le délai est passé.</source>
        <translation>No se pudo iniciar sesión: la página se cerró o se acabó el tiempo.</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>À trier</source>
        <translation>Por clasificar</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Réserve</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Bibliothèque</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Ton territoire</source>
        <translation>Tu territorio</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Balance</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Impossible de créer le dossier %1.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Ta veille technologique, chaque semaine</source>
        <translation>Tu vigilancia tecnológica, cada semana</translation>
    </message>
    <message>
        <source>Impossible de retirer %1&#xa0;: %2</source>
        <translation>No se puede quitar %1: %2</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1&#xa0;: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Trop près</source>
        <translation>Demasiado cerca</translation>
    </message>
    <message>
        <source>Justes</source>
        <translation>Justos</translation>
    </message>
    <message>
        <source>Trop loin</source>
        <translation>Demasiado lejos</translation>
    </message>
    <message>
        <source>Je fouille plus loin que ta stack.</source>
        <translation>Busco más lejos de tu stack.</translation>
    </message>
    <message>
        <source>Je garde ce rayon.</source>
        <translation>Mantengo este radio.</translation>
    </message>
    <message>
        <source>Je me rapproche de tes projets.</source>
        <translation>Me acerco a tus proyectos.</translation>
    </message>
    <message>
        <source>tu écartes les sujets de plus d’une heure</source>
        <translation>descartas los temas de más de una hora</translation>
    </message>
    <message>
        <source>les sujets longs attendent un créneau</source>
        <translation>los temas largos esperan un hueco</translation>
    </message>
    <message>
        <source>%1 passe devant</source>
        <translation>%1 pasa delante</translation>
    </message>
    <message>
        <source>%1 passe derrière</source>
        <translation>%1 pasa detrás</translation>
    </message>
    <message>
        <source>tu les as tous écartés</source>
        <translation>los descartaste todos</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ reserva</translation>
    </message>
    <message>
        <source>Les sujets longs attendent</source>
        <translation>Los temas largos esperan</translation>
    </message>
    <message numerus="yes">
        <source>tu as gardé ses %n sujets</source>
        <translation>
            <numerusform>guardaste su tema</numerusform>
            <numerusform>guardaste sus %n temas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tu as écarté ou reporté ses %n sujets</source>
        <translation>
            <numerusform>descartaste o pospusiste su tema</numerusform>
            <numerusform>descartaste o pospusiste sus %n temas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets d’une heure ou plus mis de côté</source>
        <translation>
            <numerusform>%n tema de una hora o más apartado</numerusform>
            <numerusform>%n temas de una hora o más apartados</numerusform>
        </translation>
    </message>
    <message>
        <source>moins de «&#xa0;%1&#xa0;»</source>
        <translation>menos «%1»</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» peut attendre</source>
        <translation>«%1» puede esperar</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» t’intéresse</source>
        <translation>«%1» te interesa</translation>
    </message>
    <message>
        <source>Moins de «&#xa0;%1&#xa0;»</source>
        <translation>Menos «%1»</translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message numerus="yes">
        <source>%n gardés,</source>
        <translation>
            <numerusform>%n guardado,</numerusform>
            <numerusform>%n guardados,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pour plus tard,</source>
        <translation>
            <numerusform>%n para más tarde,</numerusform>
            <numerusform>%n para más tarde,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n écartés.</source>
        <translation>
            <numerusform>%n descartado.</numerusform>
            <numerusform>%n descartados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Voici ce que j’en retiens pour la prochaine fouille.</source>
        <translation>Esto es lo que me quedo para la próxima búsqueda.</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets triés&#xa0;:</source>
        <translation>
            <numerusform>%n tema clasificado:</numerusform>
            <numerusform>%n temas clasificados:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClaudeLauncher</name>
    <message>
        <source>Aide-moi à faire ce premier pas dans ce projet. Commence par vérifier ce qui me concerne vraiment dans le code, puis propose un plan court avant de modifier quoi que ce soit.</source>
        <translation>Ayúdame a dar este primer paso en este proyecto. Empieza por comprobar lo que de verdad me afecta en el código y luego propón un plan corto antes de cambiar nada.</translation>
    </message>
    <message>
        <source>Sources&#xa0;: </source>
        <translation>Fuentes: </translation>
    </message>
    <message>
        <source>Sujet de veille repéré par pelko&#xa0;: %1.</source>
        <translation>Tema de vigilancia detectado por pelko: %1.</translation>
    </message>
    <message>
        <source>Pourquoi ça me concerne&#xa0;: %1</source>
        <translation>Por qué me afecta: %1</translation>
    </message>
    <message>
        <source>Premier pas proposé&#xa0;: %1</source>
        <translation>Primer paso propuesto: %1</translation>
    </message>
    <message>
        <source>Mon projet&#xa0;: %1</source>
        <translation>Mi proyecto: %1</translation>
    </message>
    <message>
        <source>Aide-moi à approfondir ce sujet et à faire ce premier pas&#xa0;: dis-moi ce qui compte vraiment pour moi, puis propose un plan court et concret.</source>
        <translation>Ayúdame a profundizar en este tema y a dar este primer paso: dime lo que de verdad me importa y luego propón un plan corto y concreto.</translation>
    </message>
</context>
<context>
    <name>ContentBanner</name>
    <message>
        <source>Un autre programme écrit encore ton fichier de sujets.</source>
        <translation>Otro programa todavía está escribiendo tu archivo de temas.</translation>
    </message>
    <message>
        <source>Je le lirai dès qu’il aura fini. D’ici là, ta liste attend et je n’y écris rien.</source>
        <translation>Lo leeré en cuanto termine. Mientras tanto, tu lista espera y no escribo nada en él.</translation>
    </message>
    <message>
        <source>Ton fichier de sujets contient des champs que je ne sais pas garder.</source>
        <translation>Tu archivo de temas contiene campos que no sé conservar.</translation>
    </message>
    <message>
        <source>Une autre version de Pelko les a sans doute écrits. J’ai gardé le fichier entier à part, sans y toucher&#xa0;: %1. Tes prochains changements seront enregistrés sans eux.</source>
        <translation>Probablemente los escribió otra versión de Pelko. He guardado el archivo entero aparte, sin tocarlo: %1. Tus próximos cambios se guardarán sin ellos.</translation>
    </message>
    <message>
        <source>Je n’avais rien à y écrire&#xa0;: j’ai gardé sa version à part, sans y toucher&#xa0;: %1. Ta liste reste telle que tu la vois. Rien n’est perdu.</source>
        <translation>No tenía nada que escribir en él: guardé su versión aparte, sin tocarla: %1. Tu lista queda tal como la ves. No se pierde nada.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu a laissé une autre version de tes sujets.</source>
        <translation>Un guardado interrumpido dejó otra versión de tus temas.</translation>
    </message>
    <message>
        <source>Je l’ai gardée à part, sans y toucher&#xa0;: %1. Ta liste est celle du dernier enregistrement complet.</source>
        <translation>La guardé aparte, sin tocarla: %1. Tu lista es la del último guardado completo.</translation>
    </message>
    <message>
        <source>Ton fichier de sujets avait disparu.</source>
        <translation>Tu archivo de temas había desaparecido.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>J’ai fusionné ta liste avec une autre version.</source>
        <translation>He fusionado tu lista con otra versión.</translation>
    </message>
    <message>
        <source>Changé des deux côtés, j’ai gardé le changement le plus récent&#xa0;: %1.</source>
        <translation>Cambiado en ambos lados; he conservado el cambio más reciente: %1.</translation>
    </message>
    <message>
        <source>Un autre programme l’a supprimé&#xa0;: je l’ai réécrit depuis ta liste&#xa0;: %1. Rien n’est perdu.</source>
        <translation>Otro programa lo borró: lo he vuelto a escribir a partir de tu lista: %1. No se ha perdido nada.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu en avait laissé une version complète&#xa0;: je l’ai remise à sa place&#xa0;: %1.</source>
        <translation>Un guardado interrumpido había dejado una versión completa: la devolví a su sitio: %1.</translation>
    </message>
    <message>
        <source>Je n’arrive pas à enregistrer tes sujets.</source>
        <translation>No consigo guardar tus temas.</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ton fichier de sujets était illisible.</source>
        <translation>Tu archivo de temas no se podía leer.</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Aperçu du jugement v2</source>
        <translation>Vista previa del juicio v2</translation>
    </message>
    <message>
        <source>10 sujets du banc d’essai, jugés par la dernière consigne. Tes vrais sujets ne sont pas touchés.</source>
        <translation>10 temas del banco de pruebas, juzgados con la última consigna. Tus temas reales no se tocan.</translation>
    </message>
    <message>
        <source>Données d’exemple</source>
        <translation>Datos de ejemplo</translation>
    </message>
    <message>
        <source>Un historique fictif pour voir le Bilan et les réflexes. Tes vrais sujets ne sont pas touchés.</source>
        <translation>Un historial ficticio para ver el Balance y los reflejos. Tus temas reales no se tocan.</translation>
    </message>
    <message>
        <source>Revenir à mes sujets</source>
        <translation>Volver a mis temas</translation>
    </message>
    <message>
        <source>Je n’ai pas pu fouiller.</source>
        <translation>No he podido buscar.</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté.</source>
        <translation>%1 ya no tiene la sesión iniciada.</translation>
    </message>
    <message>
        <source>Je n’envoie rien à une autre IA sans ton accord.</source>
        <translation>No envío nada a otra IA sin tu permiso.</translation>
    </message>
    <message>
        <source>Fouiller avec %1 cette fois</source>
        <translation>Buscar con %1 esta vez</translation>
    </message>
    <message>
        <source>Me reconnecter</source>
        <translation>Volver a conectarme</translation>
    </message>
    <message>
        <source>La fouille de %1 n’a pas eu lieu.</source>
        <translation>La búsqueda del %1 no se hizo.</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Buscar ahora</translation>
    </message>
    <message>
        <source>Ton fichier de sujets a été changé par un autre programme.</source>
        <translation>Otro programa ha cambiado tu archivo de temas.</translation>
    </message>
    <message>
        <source>%1. Le dernier fichier enregistré reste intact&#xa0;: %2. Je réessaie à chaque changement.</source>
        <translation>%1. El último archivo guardado sigue intacto: %2. Lo vuelvo a intentar con cada cambio.</translation>
    </message>
    <message>
        <source>J’avais des changements à y écrire&#xa0;: j’ai gardé sa version à part, sans y toucher&#xa0;: %1. Rien n’est perdu.</source>
        <translation>Tenía cambios que escribir: he apartado su versión sin tocarla: %1. No se ha perdido nada.</translation>
    </message>
    <message>
        <source>Je l’ai mis de côté sans y toucher&#xa0;: %1. Je suis reparti d’une liste vide.</source>
        <translation>Lo he apartado sin tocarlo: %1. He empezado de nuevo con una lista vacía.</translation>
    </message>
    <message>
        <source>Ton ordi était éteint ou en veille. Je peux la lancer maintenant&#xa0;: quelques minutes.</source>
        <translation>Tu ordenador estaba apagado o en reposo. Puedo lanzarla ahora: unos minutos.</translation>
    </message>
</context>
<context>
    <name>Correction</name>
    <message>
        <source>trop général</source>
        <translation>demasiado general</translation>
    </message>
    <message>
        <source>déjà vu</source>
        <translation>ya visto</translation>
    </message>
    <message>
        <source>hors de mon domaine</source>
        <translation>fuera de mi campo</translation>
    </message>
    <message>
        <source>plus important que ça</source>
        <translation>más importante que eso</translation>
    </message>
    <message>
        <source>pas fiable</source>
        <translation>poco fiable</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>dans %1 min</source>
        <translation>en %1 min</translation>
    </message>
    <message>
        <source>aujourd’hui, dans %1 h</source>
        <translation>hoy, en %1 h</translation>
    </message>
    <message>
        <source>demain</source>
        <translation>mañana</translation>
    </message>
    <message>
        <source>après-demain</source>
        <translation>pasado mañana</translation>
    </message>
    <message>
        <source>à %1</source>
        <translation>a las %1</translation>
    </message>
    <message>
        <source>hier</source>
        <translation>ayer</translation>
    </message>
    <message>
        <source>le %1</source>
        <translation>el %1</translation>
    </message>
    <message numerus="yes">
        <source>dans %n jours</source>
        <translation>
            <numerusform>en %n día</numerusform>
            <numerusform>en %n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Développeur mobile</source>
        <translation>Desarrollador móvil</translation>
    </message>
    <message>
        <source>Développeur web</source>
        <translation>Desarrollador web</translation>
    </message>
    <message>
        <source>Développeur Python</source>
        <translation>Desarrollador Python</translation>
    </message>
    <message>
        <source>Designer produit</source>
        <translation>Diseñador de producto</translation>
    </message>
    <message>
        <source>Développeur</source>
        <translation>Desarrollador</translation>
    </message>
    <message>
        <source>3D et Blender</source>
        <translation>3D y Blender</translation>
    </message>
    <message>
        <source>Web front</source>
        <translation>Front web</translation>
    </message>
    <message>
        <source>Agents IA</source>
        <translation>Agentes de IA</translation>
    </message>
    <message>
        <source>IA pour le design</source>
        <translation>IA para diseño</translation>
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
        <translation>%1 hechas de %2 esta semana</translation>
    </message>
    <message>
        <source>Je fouille pour compléter ta semaine…</source>
        <translation>Busco para completar tu semana…</translation>
    </message>
    <message>
        <source>Il te reste %1. Les nouveaux sujets arrivent dans À trier dans quelques minutes&#xa0;: tu les gardes, ils viennent ici.</source>
        <translation>Te quedan %1. Los temas nuevos llegan a Por clasificar en unos minutos: si los guardas, vienen aquí.</translation>
    </message>
</context>
<context>
    <name>EngineAgent</name>
    <message>
        <source>réponse du moteur illisible</source>
        <translation>respuesta del motor ilegible</translation>
    </message>
    <message>
        <source>erreur de l’agent</source>
        <translation>error del agente</translation>
    </message>
    <message>
        <source>Avec ton abonnement Claude</source>
        <translation>Con tu suscripción de Claude</translation>
    </message>
    <message>
        <source>Avec ton compte ChatGPT</source>
        <translation>Con tu cuenta de ChatGPT</translation>
    </message>
    <message>
        <source>%1 est introuvable sur ton ordi.</source>
        <translation>No encuentro %1 en tu ordenador.</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté.</source>
        <translation>%1 ya no tiene la sesión iniciada.</translation>
    </message>
    <message>
        <source>L’IA s’est arrêtée (code %1).</source>
        <translation>La IA se ha detenido (código %1).</translation>
    </message>
    <message>
        <source>%1 n’a pas répondu à temps.</source>
        <translation>%1 no respondió a tiempo.</translation>
    </message>
    <message>
        <source>Réponse du moteur illisible</source>
        <translation>Respuesta del motor ilegible</translation>
    </message>
    <message>
        <source>réponse du moteur trop longue (plus de %1 Mo)&#xa0;: je l’ai arrêté</source>
        <translation>respuesta del motor demasiado larga (más de %1 MB): la he parado</translation>
    </message>
    <message>
        <source>Fichier temporaire impossible à écrire&#xa0;: %1</source>
        <translation>No se puede escribir el archivo temporal: %1</translation>
    </message>
    <message>
        <source>Impossible de lancer l’IA&#xa0;: %1</source>
        <translation>No se puede lanzar la IA: %1</translation>
    </message>
</context>
<context>
    <name>FeedUpdateFramework</name>
    <message>
        <source>le flux de mises à jour n’est pas un objet JSON</source>
        <translation>el canal de actualizaciones no es un objeto JSON</translation>
    </message>
    <message>
        <source>le flux de mises à jour ne donne pas de version lisible</source>
        <translation>el canal de actualizaciones no da una versión legible</translation>
    </message>
    <message>
        <source>le flux de mises à jour ne donne pas de page web de téléchargement</source>
        <translation>el canal de actualizaciones no da una página web de descarga</translation>
    </message>
    <message>
        <source>les notes de version du flux ne sont pas du texte</source>
        <translation>las notas de versión del canal no son texto</translation>
    </message>
    <message>
        <source>le module de mises à jour n’a pas de pilote</source>
        <translation>el módulo de actualizaciones no tiene controlador</translation>
    </message>
    <message>
        <source>aucun flux de mises à jour n’est configuré</source>
        <translation>no hay ningún canal de actualizaciones configurado</translation>
    </message>
    <message>
        <source>le flux de mises à jour n’a pas pu être lu (%1)</source>
        <translation>no se pudo leer el canal de actualizaciones (%1)</translation>
    </message>
    <message>
        <source>le flux de mises à jour est trop long</source>
        <translation>el canal de actualizaciones es demasiado largo</translation>
    </message>
    <message>
        <source>la page de téléchargement n’a pas pu s’ouvrir</source>
        <translation>no se pudo abrir la página de descarga</translation>
    </message>
    <message>
        <source>la version de ce pelko est inconnue</source>
        <translation>la versión de este pelko es desconocida</translation>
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
        <translation>Una idea</translation>
    </message>
    <message>
        <source>Un sujet mal noté</source>
        <translation>Un tema mal puntuado</translation>
    </message>
    <message>
        <source>Ce que tu faisais, ce qui s’est passé, ce que tu attendais.</source>
        <translation>Lo que estabas haciendo, lo que pasó, lo que esperabas.</translation>
    </message>
    <message>
        <source>Ce qui te manque, ou ce qui serait mieux autrement.</source>
        <translation>Lo que te falta, o lo que estaría mejor de otra forma.</translation>
    </message>
    <message>
        <source>Le sujet, la note qu’il a eue, celle qu’il méritait, et pourquoi.</source>
        <translation>El tema, la nota que tuvo, la que merecía, y por qué.</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Disque</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Carpeta</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Ta stack</source>
        <translation>Tu stack</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugerencia</translation>
    </message>
    <message>
        <source>Ta liste</source>
        <translation>Tu lista</translation>
    </message>
    <message>
        <source>En surface</source>
        <translation>En la superficie</translation>
    </message>
</context>
<context>
    <name>GroundStep</name>
    <message>
        <source>Retirer %1</source>
        <translation>Quitar %1</translation>
    </message>
</context>
<context>
    <name>InboxKeys</name>
    <message>
        <source>Sujet précédent, suivant</source>
        <translation>Tema anterior, siguiente</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>Guardar en el programa</translation>
    </message>
    <message>
        <source>Plus tard (réserve)</source>
        <translation>Más tarde (reserva)</translation>
    </message>
    <message>
        <source>Pas pour moi</source>
        <translation>No es para mí</translation>
    </message>
    <message>
        <source>Agrandir la carte pour lire</source>
        <translation>Ampliar la tarjeta para leer</translation>
    </message>
    <message>
        <source>Réduire la carte</source>
        <translation>Reducir la tarjeta</translation>
    </message>
    <message>
        <source>%1 ou %2 pour réduire · après une décision, le sujet suivant s’affiche</source>
        <translation>%1 o %2 para reducir · tras una decisión, aparece el tema siguiente</translation>
    </message>
    <message>
        <source>%1 pour naviguer · %2 pour agrandir · %3 pour annuler</source>
        <translation>%1 para navegar · %2 para ampliar · %3 para deshacer</translation>
    </message>
</context>
<context>
    <name>Insights</name>
    <message>
        <source>par rapport à la période d’avant</source>
        <translation>respecto al periodo anterior</translation>
    </message>
    <message>
        <source>Taux d’adoption</source>
        <translation>Tasa de adopción</translation>
    </message>
    <message>
        <source>tu gardes mieux ce que je remonte</source>
        <translation>guardas más de lo que te traigo</translation>
    </message>
    <message>
        <source>Pépites</source>
        <translation>Joyas</translation>
    </message>
    <message>
        <source>plus que la période d’avant</source>
        <translation>más que el periodo anterior</translation>
    </message>
    <message>
        <source>sujets qui valaient le coup</source>
        <translation>temas que merecieron la pena</translation>
    </message>
    <message>
        <source>Temps par sujet</source>
        <translation>Tiempo por tema</translation>
    </message>
    <message>
        <source>tu vas plus droit au but</source>
        <translation>vas más al grano</translation>
    </message>
    <message>
        <source>peut-être trop loin de tes domaines</source>
        <translation>quizá demasiado lejos de tus campos</translation>
    </message>
    <message>
        <source>Ta réserve</source>
        <translation>Tu reserva</translation>
    </message>
    <message>
        <source>sujets qui dorment depuis 3 semaines</source>
        <translation>temas dormidos desde hace 3 semanas</translation>
    </message>
    <message>
        <source>gardé au programme, rien de fait</source>
        <translation>guardado en el programa, nada hecho</translation>
    </message>
    <message>
        <source>Bof</source>
        <translation>Meh</translation>
    </message>
    <message>
        <source>sujets faits qui ne valaient pas le coup</source>
        <translation>temas hechos que no merecieron la pena</translation>
    </message>
    <message>
        <source>semaine du %1</source>
        <translation>semana del %1</translation>
    </message>
    <message>
        <source>cette semaine</source>
        <translation>esta semana</translation>
    </message>
    <message>
        <source>Semaine</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>Año</translation>
    </message>
    <message numerus="yes">
        <source>+%n pts</source>
        <translation>
            <numerusform>+%n pto</numerusform>
            <numerusform>+%n ptos</numerusform>
        </translation>
    </message>
    <message>
        <source>0 sur %1</source>
        <translation>0 de %1</translation>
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
        <translation>Mayús</translation>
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
        <translation>Espacio</translation>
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
        <translation>Supr</translation>
    </message>
    <message>
        <source>Inser</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Début</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Page préc.</source>
        <translation>RePág</translation>
    </message>
    <message>
        <source>Page suiv.</source>
        <translation>AvPág</translation>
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
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>NextSearchPanel</name>
    <message>
        <source> · je fouille Ton territoire, puis j’étudie ce que tu m’as confié.</source>
        <translation> · busco en Tu territorio y luego estudio lo que me confiaste.</translation>
    </message>
    <message>
        <source>Étudier maintenant&#xa0;: la pré-étude prend environ 2 min par sujet.</source>
        <translation>Estudiar ahora: el preestudio tarda unos 2 min por tema.</translation>
    </message>
    <message>
        <source>«&#xa0;Fouiller maintenant&#xa0;» lance la fouille sans attendre.</source>
        <translation>«Buscar ahora» lanza la búsqueda sin esperar.</translation>
    </message>
</context>
<context>
    <name>NotificationsPane</name>
    <message>
        <source>Autorisées</source>
        <translation>Permitidas</translation>
    </message>
</context>
<context>
    <name>Outcomes</name>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» est de nouveau jugé «&#xa0;%2&#xa0;».</source>
        <translation>Deshecho: «%1» vuelve a valorarse «%2».</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» n’est plus jugé.</source>
        <translation>Deshecho: «%1» ya no tiene valoración.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: ta note de «&#xa0;%1&#xa0;» revient à %2.</source>
        <translation>Deshecho: tu nota de «%1» vuelve a %2.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: ta note de «&#xa0;%1&#xa0;» est retirée.</source>
        <translation>Deshecho: tu nota de «%1» se ha quitado.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» revient.</source>
        <translation>Deshecho: «%1» vuelve.</translation>
    </message>
    <message>
        <source>Tu es sur «&#xa0;%1&#xa0;».</source>
        <translation>Estás en «%1».</translation>
    </message>
</context>
<context>
    <name>PanelStatus</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; en attente d’étude</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; pendientes de estudio</translation>
    </message>
    <message>
        <source>Je fouille · %1</source>
        <translation>Buscando · %1</translation>
    </message>
    <message>
        <source>Tout est trié</source>
        <translation>Todo clasificado</translation>
    </message>
    <message>
        <source>prochaine fouille %1</source>
        <translation>próxima búsqueda %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n tema por clasificar</numerusform>
            <numerusform>%n temas por clasificar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PelkoWidget</name>
    <message>
        <source>à trier</source>
        <translation>por clasificar</translation>
    </message>
    <message>
        <source>à lire</source>
        <translation>por leer</translation>
    </message>
    <message>
        <source>à remplir</source>
        <translation>por llenar</translation>
    </message>
    <message>
        <source>Semaine remplie</source>
        <translation>Semana llena</translation>
    </message>
    <message>
        <source>Tout est trié</source>
        <translation>Todo clasificado</translation>
    </message>
    <message>
        <source>%1 à trier</source>
        <translation>%1 por clasificar</translation>
    </message>
    <message>
        <source>%1 au programme</source>
        <translation>%1 en el programa</translation>
    </message>
    <message>
        <source>Programme fini</source>
        <translation>Programa terminado</translation>
    </message>
    <message>
        <source>Semaine remplie ✓</source>
        <translation>Semana llena ✓</translation>
    </message>
    <message>
        <source>Tes %1 sont faites. Je dors jusqu’à la prochaine fouille.</source>
        <translation>Tus %1 están hechas. Duermo hasta la próxima búsqueda.</translation>
    </message>
    <message>
        <source>Il te reste %1 cette semaine. </source>
        <translation>Te quedan %1 esta semana. </translation>
    </message>
    <message>
        <source>Compléter ma semaine ›</source>
        <translation>Completar mi semana ›</translation>
    </message>
    <message>
        <source>Rien en attente, rien au programme. Je dors jusqu’à la prochaine fouille.</source>
        <translation>Nada pendiente, nada en el programa. Duermo hasta la próxima búsqueda.</translation>
    </message>
    <message numerus="yes">
        <source>sujets faits</source>
        <translation>
            <numerusform>tema hecho</numerusform>
            <numerusform>temas hechos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>de ta semaine</source>
        <translation>de tu semana</translation>
    </message>
    <message>
        <source>aujourd’hui %1</source>
        <translation>hoy %1</translation>
    </message>
    <message>
        <source>demain %1</source>
        <translation>mañana %1</translation>
    </message>
    <message>
        <source>Fouille en cours</source>
        <translation>Búsqueda en curso</translation>
    </message>
    <message>
        <source>Fouille %1</source>
        <translation>Búsqueda %1</translation>
    </message>
    <message>
        <source>Ta semaine</source>
        <translation>Tu semana</translation>
    </message>
    <message>
        <source>Programme fini.</source>
        <translation>Programa terminado.</translation>
    </message>
    <message>
        <source>Compléter ›</source>
        <translation>Completar ›</translation>
    </message>
    <message>
        <source>Je dors jusqu’à la prochaine fouille.</source>
        <translation>Duermo hasta la próxima búsqueda.</translation>
    </message>
    <message>
        <source>À lire ensuite</source>
        <translation>Para leer después</translation>
    </message>
    <message>
        <source>Petit</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Fermer le widget</source>
        <translation>Cerrar el widget</translation>
    </message>
    <message>
        <source>Widget pelko</source>
        <translation>Widget de pelko</translation>
    </message>
    <message>
        <source>Trier tes sujets dans pelko</source>
        <translation>Clasificar tus temas en pelko</translation>
    </message>
    <message>
        <source>Compléter ta semaine dans pelko</source>
        <translation>Completar tu semana en pelko</translation>
    </message>
    <message>
        <source>Ouvrir ton programme dans pelko</source>
        <translation>Abrir tu programa en pelko</translation>
    </message>
</context>
<context>
    <name>PendingSource</name>
    <message>
        <source>Vidéo</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Je lis le titre, la description, les chapitres et les liens cités, pas la vidéo elle-même.</source>
        <translation>Leo el título, la descripción, los capítulos y los enlaces citados, no el vídeo en sí.</translation>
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
        <translation>añadido </translation>
    </message>
    <message>
        <source>ne se lit pas sans compte&#xa0;: je cherche le sujet ailleurs à partir de ton pourquoi.</source>
        <translation>no se puede leer sin cuenta: busco el tema en otra parte a partir de tu porqué.</translation>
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
        <translation>POSPUESTO %1×</translation>
    </message>
</context>
<context>
    <name>Pipeline</name>
    <message>
        <source>Consigne du moteur absente de l’app.</source>
        <translation>Falta la consigna del motor en la app.</translation>
    </message>
    <message>
        <source>réponse du moteur illisible</source>
        <translation>respuesta del motor ilegible</translation>
    </message>
    <message>
        <source>Ouvrir le lien et décider s’il vaut une recherche de plus.</source>
        <translation>Abrir el enlace y decidir si merece otra búsqueda.</translation>
    </message>
    <message>
        <source>Je n’ai rien pu lire sur ce sujet&#xa0;: à creuser.</source>
        <translation>No pude leer nada sobre este tema: hay que investigarlo.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>À chaque fouille</source>
        <translation>En cada búsqueda</translation>
    </message>
    <message>
        <source>Seulement si urgent</source>
        <translation>Solo si es urgente</translation>
    </message>
    <message>
        <source>Jamais</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Clair</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Sombre</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Terminal par défaut</source>
        <translation>Terminal por defecto</translation>
    </message>
</context>
<context>
    <name>ProgramActions</name>
    <message>
        <source>Jugé «&#xa0;%1&#xa0;».</source>
        <translation>Valorado «%1».</translation>
    </message>
    <message>
        <source>✓ Fait</source>
        <translation>✓ Hecho</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Mis de côté</source>
        <translation>Apartado</translation>
    </message>
    <message>
        <source>Fait</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>Guardar en el programa</translation>
    </message>
    <message>
        <source>Remettre à trier</source>
        <translation>Volver a clasificar</translation>
    </message>
    <message>
        <source>Ça valait le coup&#xa0;?</source>
        <translation>¿Mereció la pena?</translation>
    </message>
    <message>
        <source>Fait.</source>
        <translation>Hecho.</translation>
    </message>
    <message>
        <source>Reporté en réserve.</source>
        <translation>Aplazado a la reserva.</translation>
    </message>
    <message>
        <source>Retiré du programme.</source>
        <translation>Quitado del programa.</translation>
    </message>
    <message>
        <source>Gardé pour le programme.</source>
        <translation>Guardado para el programa.</translation>
    </message>
    <message>
        <source>Remis à trier.</source>
        <translation>Devuelto a clasificar.</translation>
    </message>
    <message>
        <source>Retiré de la réserve.</source>
        <translation>Quitado de la reserva.</translation>
    </message>
</context>
<context>
    <name>ProgramKeys</name>
    <message>
        <source>Fait</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>Guardar en el programa</translation>
    </message>
    <message>
        <source>Remettre à trier</source>
        <translation>Volver a clasificar</translation>
    </message>
    <message>
        <source>Bof, Utile, Pépite</source>
        <translation>Meh, Útil, Joya</translation>
    </message>
    <message>
        <source>Un écran plus haut, plus bas</source>
        <translation>Una pantalla arriba, abajo</translation>
    </message>
    <message>
        <source>Premier, dernier sujet</source>
        <translation>Primer, último tema</translation>
    </message>
    <message>
        <source>%1 ou %2 pour réduire · après une action, le sujet suivant s’affiche</source>
        <translation>%1 o %2 para reducir · tras una acción, aparece el tema siguiente</translation>
    </message>
</context>
<context>
    <name>ProjectEditor</name>
    <message>
        <source>Retirer</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Aucun dossier</source>
        <translation>Ninguna carpeta</translation>
    </message>
    <message>
        <source>Fouillé d’après sa description</source>
        <translation>Buscado a partir de su descripción</translation>
    </message>
    <message>
        <source>Changer…</source>
        <translation>Cambiar…</translation>
    </message>
    <message>
        <source>Choisir…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Changer de dossier</source>
        <translation>Cambiar de carpeta</translation>
    </message>
    <message>
        <source>Choisir un dossier</source>
        <translation>Elegir una carpeta</translation>
    </message>
    <message>
        <source>Masquer</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>Ver</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances · envoyé à chaque fouille</source>
        <translation>
            <numerusform>%n dependencia · enviado en cada búsqueda</numerusform>
            <numerusform>%n dependencias · enviado en cada búsqueda</numerusform>
        </translation>
    </message>
    <message>
        <source>Pas de fichier de dépendances ici&#xa0;: rien n’est lu, il fouille d’après la phrase.</source>
        <translation>Aquí no hay archivo de dependencias: no se lee nada, busca a partir de la frase.</translation>
    </message>
    <message>
        <source>Seul fichier lu&#xa0;: </source>
        <translation>Único archivo leído: </translation>
    </message>
</context>
<context>
    <name>QuotaLine</name>
    <message>
        <source>Chaque fouille compte dans ton quota, comme une conversation. Par défaut, une par semaine, le lundi.</source>
        <translation>Cada búsqueda cuenta en tu cuota, como una conversación. Por defecto, una por semana, el lunes.</translation>
    </message>
</context>
<context>
    <name>RadiusZone</name>
    <message>
        <source>Chez toi</source>
        <translation>En casa</translation>
    </message>
    <message>
        <source>Autour</source>
        <translation>Alrededor</translation>
    </message>
    <message>
        <source>Terres inconnues</source>
        <translation>Tierras desconocidas</translation>
    </message>
    <message>
        <source>SEULEMENT CHEZ TOI</source>
        <translation>SOLO EN CASA</translation>
    </message>
    <message>
        <source>AUTOUR DE CHEZ TOI</source>
        <translation>ALREDEDOR DE CASA</translation>
    </message>
    <message>
        <source>JUSQU’AUX TERRES INCONNUES</source>
        <translation>HASTA TIERRAS DESCONOCIDAS</translation>
    </message>
    <message>
        <source>Je ne regarde que tes dépendances et tes outils.</source>
        <translation>Solo miro tus dependencias y tus herramientas.</translation>
    </message>
    <message>
        <source>Tes dépendances d’abord, puis les outils voisins et leurs alternatives.</source>
        <translation>Primero tus dependencias, luego las herramientas vecinas y sus alternativas.</translation>
    </message>
    <message>
        <source>Tes dépendances, leurs voisins, et quelques découvertes hors de tes domaines.</source>
        <translation>Tus dependencias, sus vecinas y algunos descubrimientos fuera de tus campos.</translation>
    </message>
</context>
<context>
    <name>Reflex</name>
    <message>
        <source>Les mises à jour de ta stack passent avant les nouveautés.</source>
        <translation>Las actualizaciones de tu stack van antes que las novedades.</translation>
    </message>
    <message>
        <source>tu en gardes %1 %, contre %2 % pour le reste</source>
        <translation>guardas el %1 %, frente al %2 % del resto</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ reserva</translation>
    </message>
    <message>
        <source>Les sujets longs attendent un créneau libre.</source>
        <translation>Los temas largos esperan un hueco libre.</translation>
    </message>
    <message>
        <source>%1 t’intéresse peu en ce moment.</source>
        <translation>%1 te interesa poco ahora mismo.</translation>
    </message>
    <message>
        <source>Les sujets sur %1</source>
        <translation>Los temas sobre %1</translation>
    </message>
    <message>
        <source>Les sujets de %1</source>
        <translation>Los temas de %1</translation>
    </message>
    <message>
        <source>%1 valent plus pour toi que je ne le pensais.</source>
        <translation>%1 valen más para ti de lo que pensaba.</translation>
    </message>
    <message>
        <source>%1 valent moins pour toi que je ne le pensais.</source>
        <translation>%1 valen menos para ti de lo que pensaba.</translation>
    </message>
    <message>
        <source>Ce qui remonte</source>
        <translation>Lo que sube</translation>
    </message>
    <message>
        <source>Ce qui descend</source>
        <translation>Lo que baja</translation>
    </message>
    <message>
        <source>Ce qui attend</source>
        <translation>Lo que espera</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets d’une heure ou plus remis à plus tard sur %1</source>
        <translation>
            <numerusform>%n tema de una hora o más pospuesto de %1</numerusform>
            <numerusform>%n temas de una hora o más pospuestos de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets écartés sur %1</source>
        <translation>
            <numerusform>%n tema descartado de %1</numerusform>
            <numerusform>%n temas descartados de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n corrections, +%1 en moyenne</source>
        <translation>
            <numerusform>%n corrección, +%1 de media</numerusform>
            <numerusform>%n correcciones, +%1 de media</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n corrections, −%1 en moyenne</source>
        <translation>
            <numerusform>%n corrección, −%1 de media</numerusform>
            <numerusform>%n correcciones, −%1 de media</numerusform>
        </translation>
    </message>
    <message>
        <source>Les sujets «&#xa0;%1&#xa0;» sont souvent écartés.</source>
        <translation>Los temas «%1» se descartan a menudo.</translation>
    </message>
    <message>
        <source>%1 «&#xa0;Pas pour moi&#xa0;» sur %2</source>
        <translation>%1 «No es para mí» de %2</translation>
    </message>
    <message>
        <source>Les sujets de type «&#xa0;%1&#xa0;»</source>
        <translation>Los temas de tipo «%1»</translation>
    </message>
</context>
<context>
    <name>ReportGeometry</name>
    <message numerus="yes">
        <source>%1 pts</source>
        <translation>
            <numerusform>%1 pto</numerusform>
            <numerusform>%1 ptos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportScreen</name>
    <message>
        <source>Ce que ta veille t’a apporté</source>
        <translation>Lo que te ha aportado tu vigilancia</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n adoptés sur %1</source>
        <translation>
            <numerusform>%n adoptado de %1</numerusform>
            <numerusform>%n adoptados de %1</numerusform>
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
        <translation>Nota 10 de 10, joya</translation>
    </message>
    <message>
        <source>Note %1 sur 10</source>
        <translation>Nota %1 de 10</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Pas de note&#xa0;: rien n’a pu être lu</source>
        <translation>Sin nota: no se pudo leer nada</translation>
    </message>
</context>
<context>
    <name>ScreenRegistry</name>
    <message>
        <source>Réglages</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Calibrage</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Prochaine fouille</source>
        <translation>Próxima búsqueda</translation>
    </message>
</context>
<context>
    <name>SearchEngine</name>
    <message>
        <source>Erreur inattendue.</source>
        <translation>Error inesperado.</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté. Ouvre pelko pour te reconnecter.</source>
        <translation>%1 ya no tiene la sesión iniciada. Abre pelko para volver a conectarte.</translation>
    </message>
    <message>
        <source>Tes sujets</source>
        <translation>Tus temas</translation>
    </message>
    <message>
        <source>Tes sites</source>
        <translation>Tus sitios</translation>
    </message>
    <message>
        <source>Lecture et tri</source>
        <translation>Lectura y clasificación</translation>
    </message>
    <message>
        <source>Tes captures</source>
        <translation>Tus capturas</translation>
    </message>
    <message>
        <source>Fouille arrêtée&#xa0;: </source>
        <translation>Búsqueda detenida: </translation>
    </message>
    <message>
        <source>Tes sujets&#xa0;: </source>
        <translation>Tus temas: </translation>
    </message>
    <message>
        <source>Tes sites&#xa0;: </source>
        <translation>Tus sitios: </translation>
    </message>
    <message>
        <source>Recherche des pages illisibles&#xa0;: </source>
        <translation>Buscando páginas ilegibles: </translation>
    </message>
    <message>
        <source>Lecture et tri&#xa0;: </source>
        <translation>Lectura y clasificación: </translation>
    </message>
    <message>
        <source>Rien à fouiller&#xa0;: ajoute un dossier de projet ou un sujet dans Ton territoire.</source>
        <translation>Nada que buscar: añade una carpeta de proyecto o un tema en Tu territorio.</translation>
    </message>
</context>
<context>
    <name>SearchResults</name>
    <message>
        <source>En attente d’étude</source>
        <translation>Pendiente de estudio</translation>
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
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Aucun sujet</source>
        <translation>Ningún tema</translation>
    </message>
    <message>
        <source>Fouille du %1</source>
        <translation>Búsqueda del %1</translation>
    </message>
    <message>
        <source>Fouille en cours · %1</source>
        <translation>Búsqueda en curso · %1</translation>
    </message>
    <message>
        <source>Première fouille à venir</source>
        <translation>Primera búsqueda por llegar</translation>
    </message>
    <message>
        <source>Tous les sujets de la fouille sont triés</source>
        <translation>Todos los temas de la búsqueda están clasificados</translation>
    </message>
    <message>
        <source>Environ %1 de tri · %2 de lecture</source>
        <translation>Unos %1 de clasificar · %2 de lectura</translation>
    </message>
    <message>
        <source>Cette semaine</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Rempli à %1 % de tes %2</source>
        <translation>%1 % de tus %2 lleno</translation>
    </message>
    <message>
        <source>Ce que tu as mis de côté</source>
        <translation>Lo que apartaste</translation>
    </message>
    <message>
        <source>Tout ce que tu as fait</source>
        <translation>Todo lo que has hecho</translation>
    </message>
    <message>
        <source>Là où le pelko a le droit de fouiner, et comment</source>
        <translation>Dónde puede husmear pelko, y cómo</translation>
    </message>
    <message>
        <source>Tes changements comptent dès la prochaine fouille · %1</source>
        <translation>Tus cambios cuentan desde la próxima búsqueda · %1</translation>
    </message>
    <message>
        <source>Ce que ta veille t’a apporté</source>
        <translation>Lo que te ha aportado tu vigilancia</translation>
    </message>
    <message>
        <source>suivant ›</source>
        <translation>siguiente ›</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets au programme</source>
        <translation>
            <numerusform>%n tema en el programa</numerusform>
            <numerusform>%n temas en el programa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets</source>
        <translation>
            <numerusform>%n tema</numerusform>
            <numerusform>%n temas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n tema por clasificar</numerusform>
            <numerusform>%n temas por clasificar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n adoptés sur %1</source>
        <translation>
            <numerusform>%n adoptado de %1</numerusform>
            <numerusform>%n adoptados de %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SectionSwitch</name>
    <message>
        <source>Je fouille pour toi…</source>
        <translation>Busco por ti…</translation>
    </message>
    <message>
        <source>Pile vide.</source>
        <translation>Pila vacía.</translation>
    </message>
    <message>
        <source>Tout est trié. Prochaine fouille %1.</source>
        <translation>Todo clasificado. Próxima búsqueda %1.</translation>
    </message>
    <message>
        <source>Voir le programme</source>
        <translation>Ver el programa</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Buscar ahora</translation>
    </message>
    <message>
        <source>Programme fini, il te reste %1.</source>
        <translation>Programa terminado, te quedan %1.</translation>
    </message>
    <message>
        <source>Tout ce que tu as gardé est fait. Je peux fouiller maintenant pour remplir le reste de ta semaine, sans attendre %1.</source>
        <translation>Todo lo que guardaste está hecho. Puedo buscar ahora para llenar el resto de tu semana, sin esperar a %1.</translation>
    </message>
    <message>
        <source>Voir la réserve</source>
        <translation>Ver la reserva</translation>
    </message>
    <message>
        <source>Ton programme est vide.</source>
        <translation>Tu programa está vacío.</translation>
    </message>
    <message>
        <source>Ce que tu gardes au tri arrive ici, rangé par urgence et par note.</source>
        <translation>Lo que guardas al clasificar llega aquí, ordenado por urgencia y por nota.</translation>
    </message>
    <message>
        <source>Aller trier</source>
        <translation>Ir a clasificar</translation>
    </message>
    <message>
        <source>Rien en réserve.</source>
        <translation>Nada en reserva.</translation>
    </message>
    <message>
        <source>Ta bibliothèque est vide.</source>
        <translation>Tu biblioteca está vacía.</translation>
    </message>
    <message>
        <source>Les sujets que tu termines dans ton programme viennent s’y ranger.</source>
        <translation>Los temas que terminas en tu programa se guardan aquí.</translation>
    </message>
    <message>
        <source>Ta liste repart de zéro.</source>
        <translation>Tu lista vuelve a empezar de cero.</translation>
    </message>
    <message>
        <source>Tes anciens sujets sont dans le fichier mis de côté, intacts. Prochaine fouille %1.</source>
        <translation>Tus temas anteriores están en el archivo apartado, intactos. Próxima búsqueda %1.</translation>
    </message>
    <message>
        <source>Les nouveaux sujets arrivent dans quelques minutes. Tu peux continuer ailleurs&#xa0;: je te préviens.</source>
        <translation>Los temas nuevos llegan en unos minutos. Puedes seguir con otra cosa: te aviso.</translation>
    </message>
    <message>
        <source>Les sujets mis de côté avec «&#xa0;Plus tard&#xa0;» t’attendent ici. Je te les ressors quand ils bougent.</source>
        <translation>Los temas apartados con «Más tarde» te esperan aquí. Te los vuelvo a sacar cuando se mueven.</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Apparence</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Veille</source>
        <translation>Vigilancia</translation>
    </message>
    <message>
        <source>Lancement</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
</context>
<context>
    <name>Shortcut</name>
    <message>
        <source>Espace</source>
        <translation>Espacio</translation>
    </message>
</context>
<context>
    <name>ShortcutsSheet</name>
    <message>
        <source>Partout</source>
        <translation>En todas partes</translation>
    </message>
    <message>
        <source>À trier</source>
        <translation>Por clasificar</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Lancer dans %1 ou approfondir avec %2</source>
        <translation>Lanzar en %1 o profundizar con %2</translation>
    </message>
    <message>
        <source>Réserve et Bibliothèque</source>
        <translation>Reserva y Biblioteca</translation>
    </message>
</context>
<context>
    <name>SourceList</name>
    <message>
        <source>Sources</source>
        <translation>Fuentes</translation>
    </message>
</context>
<context>
    <name>StartRefusal</name>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Pelko ne démarre pas&#xa0;: son dossier de données est inutilisable</source>
        <translation>Pelko no se inicia: su carpeta de datos no se puede usar</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2. Pelko y garde tes sujets et doit pouvoir y écrire. Corrige-le, puis relance Pelko.</source>
        <translation>%1: %2. Pelko guarda ahí tus temas y debe poder escribir en ella. Corrígelo y vuelve a iniciar Pelko.</translation>
    </message>
    <message>
        <source>Un fichier occupe la place de ce dossier</source>
        <translation>Un archivo ocupa el lugar de esta carpeta</translation>
    </message>
    <message>
        <source>Pelko ne démarre pas&#xa0;: son dossier n’est pas protégé</source>
        <translation>Pelko no se inicia: su carpeta no está protegida</translation>
    </message>
    <message>
        <source>D’autres comptes de cet ordinateur peuvent écrire dans le dossier de données de Pelko (%1)&#xa0;: ils pourraient modifier tes sujets ou empêcher Pelko de démarrer. Réserve ce dossier à ton compte (chmod 700 «&#xa0;%1&#xa0;»), puis relance Pelko.</source>
        <translation>Otras cuentas de este ordenador pueden escribir en la carpeta de datos de Pelko (%1): podrían cambiar tus temas o impedir que Pelko se inicie. Reserva esta carpeta para tu cuenta (chmod 700 «%1») y vuelve a iniciar Pelko.</translation>
    </message>
    <message>
        <source>Pelko tourne déjà</source>
        <translation>Pelko ya está abierto</translation>
    </message>
    <message>
        <source>Un autre Pelko se sert déjà de ton dossier de données (%1), mais il ne répond pas. Attends qu’il ait fini de démarrer, ou ferme-le, puis relance Pelko.</source>
        <translation>Otro Pelko ya usa tu carpeta de datos (%1), pero no responde. Espera a que termine de arrancar, o ciérralo, y vuelve a abrir Pelko.</translation>
    </message>
</context>
<context>
    <name>TerminalLauncher</name>
    <message>
        <source>le terminal choisi est introuvable.</source>
        <translation>no se encuentra la terminal elegida.</translation>
    </message>
    <message>
        <source>le dossier du projet est introuvable.</source>
        <translation>no se encuentra la carpeta del proyecto.</translation>
    </message>
    <message>
        <source>Le Terminal n’a pas pu être ouvert&#xa0;: %1</source>
        <translation>No se pudo abrir la Terminal: %1</translation>
    </message>
</context>
<context>
    <name>TerritoryEdits</name>
    <message>
        <source>un projet</source>
        <translation>un proyecto</translation>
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
        <translation>Muy pertinente</translation>
    </message>
    <message>
        <source>Pertinent</source>
        <translation>Pertinente</translation>
    </message>
    <message>
        <source>À connaître</source>
        <translation>Para saber</translation>
    </message>
    <message>
        <source>À creuser</source>
        <translation>Para investigar</translation>
    </message>
    <message>
        <source>Urgent</source>
        <comment>plural</comment>
        <translation>Urgente</translation>
    </message>
    <message>
        <source>Très pertinents</source>
        <translation>Muy pertinentes</translation>
    </message>
    <message>
        <source>Pertinents</source>
        <translation>Pertinentes</translation>
    </message>
    <message>
        <source>À connaître</source>
        <comment>plural</comment>
        <translation>Para saber</translation>
    </message>
    <message>
        <source>À creuser</source>
        <comment>plural</comment>
        <translation>Para investigar</translation>
    </message>
</context>
<context>
    <name>Topic</name>
    <message>
        <source>Sécurité</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Changement cassant</source>
        <translation>Cambio incompatible</translation>
    </message>
    <message>
        <source>À migrer</source>
        <translation>Por migrar</translation>
    </message>
    <message>
        <source>Amélioration</source>
        <translation>Mejora</translation>
    </message>
    <message>
        <source>Nouvelle API</source>
        <translation>Nueva API</translation>
    </message>
    <message>
        <source>Outillage</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Outil</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>Produit</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Discussion</source>
        <translation>Debate</translation>
    </message>
    <message>
        <source>Annonce</source>
        <translation>Anuncio</translation>
    </message>
    <message>
        <source>Avant le %1</source>
        <translation>Antes del %1</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgente</translation>
    </message>
    <message>
        <source>Publié le %1</source>
        <translation>Publicado el %1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
</context>
<context>
    <name>TopicFileSync</name>
    <message>
        <source>Je n’arrive pas à lire ton fichier de sujets (erreur du disque)&#xa0;: je n’écris pas par-dessus</source>
        <translation>No consigo leer tu archivo de temas (error del disco): no escribo encima</translation>
    </message>
    <message>
        <source>Un autre programme écrit encore ton fichier de sujets&#xa0;: je n’écris pas par-dessus</source>
        <translation>Otro programa sigue escribiendo tu archivo de temas: no escribo encima</translation>
    </message>
    <message>
        <source>Ton dossier de données a été remplacé pendant que je tournais (une copie, une restauration)&#xa0;: je n’y écris plus. Quitte et relance Pelko pour reprendre sur ce dossier</source>
        <translation>Tu carpeta de datos fue reemplazada mientras yo funcionaba (una copia, una restauración): ya no escribo en ella. Cierra y vuelve a abrir Pelko para seguir con esta carpeta</translation>
    </message>
    <message>
        <source>Le fichier %1 est en lecture seule</source>
        <translation>El archivo %1 es de solo lectura</translation>
    </message>
    <message>
        <source>Ton fichier de sujets est illisible et je n’ai pas pu le mettre de côté : je n’écris pas par-dessus</source>
        <translation>Tu archivo de temas no se puede leer y no he podido apartarlo: no escribo encima</translation>
    </message>
</context>
<context>
    <name>TriageBar</name>
    <message>
        <source>Garder</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Pas pour moi</source>
        <translation>No es para mí</translation>
    </message>
    <message>
        <source>Gardé pour le programme.</source>
        <translation>Guardado para el programa.</translation>
    </message>
    <message>
        <source>Mis en réserve.</source>
        <translation>Puesto en la reserva.</translation>
    </message>
    <message>
        <source>Mis de côté.</source>
        <translation>Descartado.</translation>
    </message>
</context>
<context>
    <name>TriageHint</name>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>UnsavedQuitSheet</name>
    <message>
        <source>%1. Si tu quittes maintenant, tes derniers changements sont perdus. Je peux réessayer, ou, puisque je ne peux rien écrire à côté de ton fichier, garder une copie de tes sujets dans %2.</source>
        <translation>%1. Si sales ahora, tus últimos cambios se pierden. Puedo volver a intentarlo o, como no puedo escribir nada junto a tu archivo, guardar una copia de tus temas en %2.</translation>
    </message>
    <message>
        <source>Tes derniers changements ne sont pas enregistrés.</source>
        <translation>Tus últimos cambios no están guardados.</translation>
    </message>
    <message>
        <source>%1. Si tu quittes maintenant, tes derniers changements sont perdus. Je peux réessayer, ou garder une copie de tes sujets à côté de ton fichier, dans %2.</source>
        <translation>%1. Si sales ahora, se pierden tus últimos cambios. Puedo volver a intentarlo, o guardar una copia de tus temas junto a tu archivo, en %2.</translation>
    </message>
    <message>
        <source>L’enregistrement n’a pas fini à temps</source>
        <translation>El guardado no terminó a tiempo</translation>
    </message>
    <message>
        <source>Je n’ai pas pu écrire la copie non plus&#xa0;: %1</source>
        <translation>Tampoco pude escribir la copia: %1</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Garder une copie</source>
        <translation>Guardar una copia</translation>
    </message>
    <message>
        <source>Quitter quand même</source>
        <translation>Salir de todos modos</translation>
    </message>
</context>
<context>
    <name>WeekTile</name>
    <message>
        <source>Semaine remplie ✓</source>
        <translation>Semana llena ✓</translation>
    </message>
    <message>
        <source>%1 au programme</source>
        <translation>%1 en el programa</translation>
    </message>
    <message>
        <source>reste %1, tout au programme</source>
        <translation>quedan %1, todo en el programa</translation>
    </message>
    <message>
        <source>programme vide</source>
        <translation>programa vacío</translation>
    </message>
    <message>
        <source>Compléter ma semaine ›</source>
        <translation>Completar mi semana ›</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Ajouter un sujet, depuis n’importe quelle app</source>
        <translation>Añadir un tema, desde cualquier app</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>Añadir un tema</translation>
    </message>
    <message>
        <source>Aller à une rubrique</source>
        <translation>Ir a una sección</translation>
    </message>
    <message>
        <source>Passer du menu au contenu</source>
        <translation>Pasar del menú al contenido</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Buscar ahora</translation>
    </message>
    <message>
        <source>Annuler le dernier tri</source>
        <translation>Deshacer la última clasificación</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>%1  ou  %2</source>
        <translation>%1  o  %2</translation>
    </message>
    <message>
        <source>Ces raccourcis</source>
        <translation>Estos atajos</translation>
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
        <translation>Útil</translation>
    </message>
    <message>
        <source>Pépite</source>
        <translation>Joya</translation>
    </message>
</context>
<context>
    <name>pelko::app::MenuCommands</name>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Buscar ahora</translation>
    </message>
    <message>
        <source>Rechercher des mises à jour…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Réglages…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Raccourcis clavier</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Envoyer un retour…</source>
        <translation>Enviar comentarios…</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Annuler le tri</source>
        <translation>Deshacer la clasificación</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Masquer la barre latérale</source>
        <translation>Ocultar la barra lateral</translation>
    </message>
    <message>
        <source>Afficher la barre latérale</source>
        <translation>Mostrar la barra lateral</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Aller</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Fouille</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Ayuda</translation>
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
        <translation>tu stack</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Trier maintenant</source>
        <translation>Clasificar ahora</translation>
    </message>
    <message>
        <source>Je n’ai pas pu fouiller</source>
        <translation>No he podido buscar</translation>
    </message>
    <message>
        <source>Ton programme de la semaine</source>
        <translation>Tu programa de la semana</translation>
    </message>
    <message numerus="yes">
        <source>et %n autres sujets à trier</source>
        <translation>
            <numerusform>y %n tema más por clasificar</numerusform>
            <numerusform>y %n temas más por clasificar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n tema por clasificar</numerusform>
            <numerusform>%n temas por clasificar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets t’attendent encore. Un créneau avant le week-end&#xa0;?</source>
        <translation>
            <numerusform>%n tema te sigue esperando. ¿Un hueco antes del fin de semana?</numerusform>
            <numerusform>%n temas te siguen esperando. ¿Un hueco antes del fin de semana?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::app::PelkoApplication</name>
    <message>
        <source>Ouvrir pelko</source>
        <translation>Abrir pelko</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>Añadir un tema</translation>
    </message>
</context>
<context>
    <name>pelko::design::ComingSoon</name>
    <message>
        <source>Bientôt ici</source>
        <translation>Muy pronto aquí</translation>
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
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::AiStep</name>
    <message>
        <source>Je fouille le web pour toi.</source>
        <translation>Busco en la web por ti.</translation>
    </message>
    <message>
        <source>Tu pourras toujours changer d’IA plus tard dans les Réglages.</source>
        <translation>Siempre podrás cambiar de IA más tarde en los Ajustes.</translation>
    </message>
    <message>
        <source>Je n’ai trouvé aucune IA sur ton ordi. Choisis celle qui va avec un compte que tu as déjà.</source>
        <translation>No he encontrado ninguna IA en tu ordenador. Elige la que va con una cuenta que ya tengas.</translation>
    </message>
    <message>
        <source>Continuer avec %1</source>
        <translation>Continuar con %1</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Avec laquelle de tes IA&#xa0;? Je fouille avec ton compte, comme si tu lui parlais toi-même.</source>
        <translation>¿Con cuál de tus IA? Busco con tu cuenta, como si hablaras tú con ella.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::CalibrationSheet</name>
    <message>
        <source>Ton premier tri est fait</source>
        <translation>Tu primera clasificación está hecha</translation>
    </message>
    <message>
        <source>PREMIER TRI</source>
        <translation>PRIMERA CLASIFICACIÓN</translation>
    </message>
    <message>
        <source>Ces sujets étaient…</source>
        <translation>Estos temas estaban…</translation>
    </message>
    <message>
        <source>C’est réglé</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>CE QUE J’AI APPRIS</source>
        <translation>LO QUE HE APRENDIDO</translation>
    </message>
    <message>
        <source>Tout se retouche dans Ton territoire&#xa0;: rayon et réflexes.</source>
        <translation>Todo se ajusta en Tu territorio: radio y reflejos.</translation>
    </message>
    <message>
        <source>Rien de net encore&#xa0;: tes choix ne dessinent pas de règle. J’apprends à chaque tri, et tu verras mes réflexes dans Ton territoire.</source>
        <translation>Nada claro todavía: tus elecciones no dibujan una regla. Aprendo con cada clasificación, y verás mis reflejos en Tu territorio.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::GroundStep</name>
    <message>
        <source>Je fouillerai pour un</source>
        <translation>Buscaré para un</translation>
    </message>
    <message>
        <source>Ton métier</source>
        <translation>Tu oficio</translation>
    </message>
    <message>
        <source>Tes projets</source>
        <translation>Tus proyectos</translation>
    </message>
    <message>
        <source>Dépose le dossier d’un projet</source>
        <translation>Suelta la carpeta de un proyecto</translation>
    </message>
    <message>
        <source>Je lis ses dépendances pour suivre ta stack, rien d’autre.</source>
        <translation>Leo sus dependencias para seguir tu stack, nada más.</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>Elegir una carpeta…</translation>
    </message>
    <message>
        <source>Dépose un dossier ici, ou</source>
        <translation>Suelta una carpeta aquí, o</translation>
    </message>
    <message>
        <source>choisis-le</source>
        <translation>elígela</translation>
    </message>
    <message>
        <source>Tes apps</source>
        <translation>Tus apps</translation>
    </message>
    <message>
        <source>clique pour écarter</source>
        <translation>haz clic para descartar</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Lancer la première fouille</source>
        <translation>Lanzar la primera búsqueda</translation>
    </message>
    <message>
        <source>Montre-moi tes projets</source>
        <translation>Enséñame tus proyectos</translation>
    </message>
    <message>
        <source>Voilà ce que j’ai trouvé</source>
        <translation>Esto es lo que he encontrado</translation>
    </message>
    <message>
        <source>Ajoute au moins un sujet ou un projet</source>
        <translation>Añade al menos un tema o un proyecto</translation>
    </message>
    <message>
        <source>%1 sur 6 · au-delà, la fouille se dilue</source>
        <translation>%1 de 6 · más allá, la búsqueda se diluye</translation>
    </message>
    <message>
        <source>Retire un sujet pour en ajouter un</source>
        <translation>Quita un tema para añadir otro</translation>
    </message>
    <message>
        <source>Ajoute un sujet ou une envie…</source>
        <translation>Añade un tema o un deseo…</translation>
    </message>
    <message>
        <source>aucun fichier de dépendances</source>
        <translation>sin archivo de dependencias</translation>
    </message>
    <message>
        <source>Retirer %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Choisis les dossiers de tes projets. Je lis seulement leurs fichiers de dépendances.</source>
        <translation>Elige las carpetas de tus proyectos. Solo leo sus archivos de dependencias.</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances suivies</source>
        <translation>
            <numerusform>%n dependencia seguida</numerusform>
            <numerusform>%n dependencias seguidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Dépose leurs dossiers&#xa0;: je lis leurs dépendances pour suivre ta stack, rien d’autre.</source>
        <translation>Suelta sus carpetas: leo sus dependencias para seguir tu stack, nada más.</translation>
    </message>
    <message>
        <source>Lu sur ton ordi. Voilà où je chercherai&#xa0;: retire ce qui ne compte pas, ajoute ce qui manque.</source>
        <translation>Leído en tu ordenador. Aquí es donde buscaré: quita lo que no cuenta, añade lo que falta.</translation>
    </message>
    <message>
        <source>ton envie</source>
        <translation>tu deseo</translation>
    </message>
    <message>
        <source>%1 ajouté à tes sujets</source>
        <translation>%1 añadido a tus temas</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::ReadyStep</name>
    <message>
        <source>Rien de solide cette fois. Je refouille lundi.</source>
        <translation>Nada sólido esta vez. Vuelvo a buscar el lunes.</translation>
    </message>
    <message>
        <source>Ouvrir pelko</source>
        <translation>Abrir pelko</translation>
    </message>
    <message numerus="yes">
        <source>Voir les %n sujets</source>
        <translation>
            <numerusform>Ver el tema</numerusform>
            <numerusform>Ver los %n temas</numerusform>
        </translation>
    </message>
    <message>
        <source>La fouille s’est arrêtée en route.</source>
        <translation>La búsqueda se detuvo por el camino.</translation>
    </message>
    <message>
        <source>La première fouille n’a pas abouti.</source>
        <translation>La primera búsqueda no salió bien.</translation>
    </message>
    <message>
        <source>C’est prêt.</source>
        <translation>Está listo.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Choisir une autre IA</source>
        <translation>Elegir otra IA</translation>
    </message>
    <message>
        <source>Ouvrir pelko quand même</source>
        <translation>Abrir pelko de todos modos</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets t’attendent dans À trier. Tu les tries au clavier&#xa0;: G, L, X.</source>
        <translation>
            <numerusform>%n tema te espera en Por clasificar. Lo clasificas con el teclado: G, L, X.</numerusform>
            <numerusform>%n temas te esperan en Por clasificar. Los clasificas con el teclado: G, L, X.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ton IA n’est pas prête&#xa0;: vérifie qu’elle est installée et connectée.</source>
        <translation>Tu IA no está lista: comprueba que está instalada y conectada.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::SearchingStep</name>
    <message>
        <source>Ensuite, je fouille seul chaque lundi à 8:00.</source>
        <translation>Después, busco solo cada lunes a las 8:00.</translation>
    </message>
    <message>
        <source>Je fouille pour toi</source>
        <translation>Busco por ti</translation>
    </message>
    <message>
        <source>En général quelques minutes par projet%1. Je te préviens quand c’est prêt.</source>
        <translation>Normalmente unos minutos por proyecto%1. Te aviso cuando esté listo.</translation>
    </message>
</context>
<context>
    <name>pelko::base::FileWrite</name>
    <message>
        <source>Pelko n’a pas le droit d’écrire à cet endroit</source>
        <translation>Pelko no tiene permiso para escribir ahí</translation>
    </message>
    <message>
        <source>Le disque est en lecture seule</source>
        <translation>El disco es de solo lectura</translation>
    </message>
    <message>
        <source>Le disque a signalé une erreur de lecture ou d’écriture</source>
        <translation>El disco informó de un error de lectura o escritura</translation>
    </message>
    <message>
        <source>Le dossier des données n’existe plus à cet endroit</source>
        <translation>La carpeta de datos ya no existe ahí</translation>
    </message>
    <message>
        <source>Le chemin du fichier n’est pas utilisable</source>
        <translation>La ruta del archivo no se puede usar</translation>
    </message>
    <message>
        <source>Le système manque de ressources pour ouvrir le fichier</source>
        <translation>Al sistema le faltan recursos para abrir el archivo</translation>
    </message>
    <message>
        <source>Erreur du système (%1)</source>
        <translation>Error del sistema (%1)</translation>
    </message>
    <message>
        <source>Plus de place sur le disque</source>
        <translation>No queda espacio en el disco</translation>
    </message>
    <message>
        <source>Écriture interrompue sans raison donnée par le système</source>
        <translation>La escritura se interrumpió sin que el sistema diera un motivo</translation>
    </message>
</context>
<context>
    <name>pelko::base::Updater</name>
    <message>
        <source>Tu es à jour</source>
        <translation>Estás al día</translation>
    </message>
    <message>
        <source>pelko %1 est la dernière version.</source>
        <translation>pelko %1 es la última versión.</translation>
    </message>
    <message>
        <source>La mise à jour n’a pas pu s’installer</source>
        <translation>La actualización no se pudo instalar</translation>
    </message>
    <message>
        <source>pelko reste dans sa version actuelle. Je réessaierai à la prochaine vérification.</source>
        <translation>pelko se queda en su versión actual. Lo volveré a intentar en la próxima comprobación.</translation>
    </message>
    <message>
        <source>Je n’ai pas pu vérifier les mises à jour</source>
        <translation>No he podido buscar actualizaciones</translation>
    </message>
    <message>
        <source>Vérifie ta connexion à Internet, puis réessaie.</source>
        <translation>Revisa tu conexión a Internet y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::AccuracyCard</name>
    <message>
        <source>Le pelko apprend de toi</source>
        <translation>pelko aprende de ti</translation>
    </message>
    <message>
        <source>Surestime</source>
        <translation>Sobrestima</translation>
    </message>
    <message>
        <source>Sous-estime</source>
        <translation>Subestima</translation>
    </message>
    <message>
        <source>vise juste</source>
        <translation>acierta</translation>
    </message>
    <message>
        <source>Écart moyen entre ma note et la tienne, sur tes corrections et tes Bof / Utile / Pépite</source>
        <translation>Diferencia media entre mi nota y la tuya, en tus correcciones y tus Meh / Útil / Joya</translation>
    </message>
    <message numerus="yes">
        <source>d’écart avec tes notes, sur %n sujets</source>
        <translation>
            <numerusform>de diferencia con tus notas, en %n tema</numerusform>
            <numerusform>de diferencia con tus notas, en %n temas</numerusform>
        </translation>
    </message>
    <message>
        <source>Par rapport à %1&#xa0;: %2</source>
        <translation>Respecto a %1: %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::DomainTimeCard</name>
    <message>
        <source>Le remplacer ›</source>
        <translation>Cambiarlo ›</translation>
    </message>
    <message>
        <source> réglé à %1, aucun sujet traité sur la période.</source>
        <translation> ajustado a %1, ningún tema tratado en el periodo.</translation>
    </message>
    <message>
        <source>Rien de gardé sur la période.</source>
        <translation>Nada guardado en el periodo.</translation>
    </message>
    <message>
        <source>Tes domaines&#xa0;: prévu et réel</source>
        <translation>Tus campos: previsto y real</translation>
    </message>
    <message>
        <source>1 case = 1 h · trait&#xa0;: prévu</source>
        <translation>1 casilla = 1 h · trazo: previsto</translation>
    </message>
    <message>
        <source>1 case = %1 h · trait&#xa0;: prévu</source>
        <translation>1 casilla = %1 h · trazo: previsto</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2 sur %3</source>
        <translation>%1: %2 de %3</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::GemsCard</name>
    <message>
        <source>Tout voir dans la Bibliothèque ›</source>
        <translation>Ver todo en la Biblioteca ›</translation>
    </message>
    <message>
        <source>Tes pépites</source>
        <translation>Tus joyas</translation>
    </message>
    <message>
        <source>adopté dans %1</source>
        <translation>adoptado en %1</translation>
    </message>
    <message>
        <source>%1 sur la période</source>
        <translation>%1 en el periodo</translation>
    </message>
    <message>
        <source>Tes pépites · %1</source>
        <translation>Tus joyas · %1</translation>
    </message>
    <message>
        <source>★ Pépite</source>
        <translation>★ Joya</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::RegularityCard</name>
    <message>
        <source>Régularité</source>
        <translation>Regularidad</translation>
    </message>
    <message>
        <source>autres jours</source>
        <translation>otros días</translation>
    </message>
    <message>
        <source>/ sem.</source>
        <translation>/ sem.</translation>
    </message>
    <message numerus="yes">
        <source>%n semaines</source>
        <translation>
            <numerusform>%n semana</numerusform>
            <numerusform>%n semanas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::ReportCard</name>
    <message>
        <source>ÇA MONTE</source>
        <translation>EN ALZA</translation>
    </message>
    <message>
        <source>À SURVEILLER</source>
        <translation>A VIGILAR</translation>
    </message>
    <message>
        <source>Rien de marquant cette période.</source>
        <translation>Nada destacable en este periodo.</translation>
    </message>
    <message>
        <source>Rien à signaler.</source>
        <translation>Nada que señalar.</translation>
    </message>
    <message>
        <source>Part de tes décisions qui suivent ma note&#xa0;: gardé à 6 et plus, écarté en dessous.</source>
        <translation>Parte de tus decisiones que siguen mi nota: guardado con 6 o más, descartado por debajo.</translation>
    </message>
    <message>
        <source>Marque «&#xa0;Pépite&#xa0;» les sujets qui valaient vraiment le coup, dans la Bibliothèque&#xa0;: ils apparaîtront ici.</source>
        <translation>Marca como «Joya» en la Biblioteca los temas que de verdad merecieron la pena: aparecerán aquí.</translation>
    </message>
    <message>
        <source>d’affilée. Un pétale par jour&#xa0;: sa longueur = ton temps moyen ce jour-là, sur 4 semaines.</source>
        <translation>seguidas. Un pétalo por día: su longitud = tu tiempo medio ese día, en 4 semanas.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::ReportPending</name>
    <message>
        <source>Ton premier bilan arrive bientôt.</source>
        <translation>Tu primer balance llega pronto.</translation>
    </message>
    <message>
        <source>Voir un bilan d’exemple</source>
        <translation>Ver un balance de ejemplo</translation>
    </message>
    <message numerus="yes">
        <source>Il me faut au moins %n sujets faits pour te dire quelque chose de juste.</source>
        <translation>
            <numerusform>Necesito al menos %n tema hecho para decirte algo acertado.</numerusform>
            <numerusform>Necesito al menos %n temas hechos para decirte algo acertado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets faits sur %1</source>
        <translation>
            <numerusform>%n tema hecho de %1</numerusform>
            <numerusform>%n temas hechos de %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::TrendsCard</name>
    <message>
        <source>Tendances</source>
        <translation>Tendencias</translation>
    </message>
</context>
<context>
    <name>pelko::share::ProjectChip</name>
    <message>
        <source>Choisi</source>
        <translation>Elegido</translation>
    </message>
</context>
<context>
    <name>pelko::share::ProjectChips</name>
    <message>
        <source>Pour quel projet&#xa0;?</source>
        <translation>¿Para qué proyecto?</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareCommandLine</name>
    <message>
        <source>Il manque le titre après --title.</source>
        <translation>Falta el título después de --title.</translation>
    </message>
    <message>
        <source>Option inconnue&#xa0;: %1</source>
        <translation>Opción desconocida: %1</translation>
    </message>
    <message>
        <source>Utilisation&#xa0;: pelko-share [--title TITRE] LIEN|FICHIER|TEXTE…
Garde une page, un fichier ou un texte pour la prochaine fouille de pelko.
Un texte peut aussi arriver sur l’entrée standard&#xa0;: echo &quot;…&quot; | pelko-share

  --title TITRE   le titre de ce que tu partages
  -h, --help      affiche cette aide
</source>
        <translation>Uso: pelko-share [--title TÍTULO] ENLACE|ARCHIVO|TEXTO…
Guarda una página, un archivo o un texto para la próxima búsqueda de pelko.
Un texto también puede llegar por la entrada estándar: echo &quot;…&quot; | pelko-share

  --title TÍTULO  el título de lo que compartes
  -h, --help      muestra esta ayuda
</translation>
    </message>
    <message>
        <source>%1 est un dossier&#xa0;: je ne partage que des liens, des fichiers et du texte.</source>
        <translation>%1 es una carpeta: solo comparto enlaces, archivos y texto.</translation>
    </message>
    <message>
        <source>%1 n’est pas un fichier ordinaire&#xa0;: je ne le lis pas et ne le partage pas.</source>
        <translation>%1 no es un archivo normal: no lo leo ni lo comparto.</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareModel</name>
    <message>
        <source>Je n’ai pas pu le transmettre à pelko. Ouvre pelko une fois, puis réessaie.</source>
        <translation>No he podido pasárselo a pelko. Abre pelko una vez y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Ton disque est plein&#xa0;: je n’ai pas pu le garder pour pelko. Libère un peu de place, puis réessaie.</source>
        <translation>Tu disco está lleno: no he podido guardarlo para pelko. Libera un poco de espacio y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>C’est trop long pour pelko (plus de 8 Mo)&#xa0;: raccourcis ton pourquoi, puis réessaie.</source>
        <translation>Es demasiado largo para pelko (más de 8 MB): acorta tu porqué y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareSheet</name>
    <message>
        <source>pelko — À étudier à la prochaine fouille</source>
        <translation>pelko — Para estudiar en la próxima búsqueda</translation>
    </message>
    <message>
        <source>À étudier à la prochaine fouille</source>
        <translation>Para estudiar en la próxima búsqueda</translation>
    </message>
    <message>
        <source>J’ai aussi le texte de la page, tel que tu le vois.</source>
        <translation>También tengo el texto de la página, tal como lo ves.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Dépose ici un lien, un fichier ou un texte.</source>
        <translation>Suelta aquí un enlace, un archivo o un texto.</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)&#xa0;: ce que tu veux en tirer</source>
        <translation>¿Por qué? (opcional): lo que quieres sacar de ello</translation>
    </message>
</context>
<context>
    <name>pelko::share::StandardInput</name>
    <message>
        <source>Le texte reçu sur l’entrée standard dépasse %1 Mo&#xa0;: je ne le partage pas.</source>
        <translation>El texto recibido por la entrada estándar supera los %1 MB: no lo comparto.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::NextSearchPanel</name>
    <message>
        <source>Prochaine fouille</source>
        <translation>Próxima búsqueda</translation>
    </message>
    <message>
        <source>Changer les jours et l’heure</source>
        <translation>Cambiar los días y la hora</translation>
    </message>
    <message>
        <source>Ce que je fouille</source>
        <translation>Lo que busco</translation>
    </message>
    <message>
        <source>Ton territoire ›</source>
        <translation>Tu territorio ›</translation>
    </message>
    <message>
        <source>Tout étudier maintenant</source>
        <translation>Estudiar todo ahora</translation>
    </message>
    <message>
        <source>Colle un lien ou tape une idée…</source>
        <translation>Pega un enlace o escribe una idea…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Rien en attente.</source>
        <translation>Nada pendiente.</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>FOUILLE EN COURS</source>
        <translation>BÚSQUEDA EN CURSO</translation>
    </message>
    <message>
        <source>PROCHAINE FOUILLE</source>
        <translation>PRÓXIMA BÚSQUEDA</translation>
    </message>
    <message>
        <source>En cours…</source>
        <translation>En curso…</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Buscar ahora</translation>
    </message>
    <message>
        <source>Ce que tu m’as confié · %1</source>
        <translation>Lo que me confiaste · %1</translation>
    </message>
    <message>
        <source>Tes apps</source>
        <translation>Tus apps</translation>
    </message>
    <message>
        <source>Choisir les apps et les outils dont je tiens compte</source>
        <translation>Elegir las apps y herramientas que tengo en cuenta</translation>
    </message>
    <message>
        <source>Rayon</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>clique pour écarter</source>
        <translation>haz clic para descartar</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances</source>
        <translation>
            <numerusform>%n dependencia</numerusform>
            <numerusform>%n dependencias</numerusform>
        </translation>
    </message>
    <message>
        <source>Un lien, un fichier ou une idée à creuser&#xa0;: ajoute-le ici, avec &lt;b&gt;%1&lt;/b&gt; ou depuis l’icône de pelko. Je l’étudierai à cette fouille.</source>
        <translation>Un enlace, un archivo o una idea que investigar: añádelo aquí, con &lt;b&gt;%1&lt;/b&gt; o desde el icono de pelko. Lo estudiaré en esta búsqueda.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::PendingRow</name>
    <message>
        <source>Étudier</source>
        <translation>Estudiar</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>L’étudier maintenant, sans attendre la fouille</source>
        <translation>Estudiarlo ahora, sin esperar a la búsqueda</translation>
    </message>
    <message>
        <source>Sans projet</source>
        <translation>Sin proyecto</translation>
    </message>
    <message>
        <source>+ Ajouter un pourquoi</source>
        <translation>+ Añadir un porqué</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? ce que tu veux en tirer</source>
        <translation>¿Por qué? lo que quieres sacar de ello</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::ScheduleEditor</name>
    <message>
        <source>Passages du pelko</source>
        <translation>Pasadas de pelko</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Heure de la fouille</source>
        <translation>Hora de la búsqueda</translation>
    </message>
</context>
<context>
    <name>pelko::ui::capture::MenuBarPanel</name>
    <message>
        <source>  Ajouter un sujet</source>
        <translation>  Añadir un tema</translation>
    </message>
    <message>
        <source>Ouvrir pelko</source>
        <translation>Abrir pelko</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Un lien vient d’être copié</source>
        <translation>Se acaba de copiar un enlace</translation>
    </message>
    <message>
        <source>pelko ne le lit que si tu le colles</source>
        <translation>pelko solo lo lee si lo pegas</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Colle, glisse ou tape une idée…</source>
        <translation>Pega, arrastra o escribe una idea…</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Je l’étudie à la prochaine fouille.</source>
        <translation>Lo estudio en la próxima búsqueda.</translation>
    </message>
    <message>
        <source>Étudier maintenant</source>
        <translation>Estudiar ahora</translation>
    </message>
    <message>
        <source>Aucun projet</source>
        <translation>Ningún proyecto</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)&#xa0;: ce que tu veux en tirer</source>
        <translation>¿Por qué? (opcional): lo que quieres sacar de ello</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;?</source>
        <translation>¿Por qué?</translation>
    </message>
    <message>
        <source>Ajouté&#xa0;: %1</source>
        <translation>Añadido: %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AddToolPopover</name>
    <message>
        <source>Un outil que tu utilises</source>
        <translation>Una herramienta que usas</translation>
    </message>
    <message>
        <source>Canva, Notion, Miro…</source>
        <translation>Canva, Notion, Miro…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Même s’il n’est pas installé&#xa0;: un site, une app web…</source>
        <translation>Aunque no esté instalada: un sitio, una app web…</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AgentSetupTile</name>
    <message>
        <source>Installer</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Autoriser pelko</source>
        <translation>Permitir a pelko</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Rouvrir la page</source>
        <translation>Volver a abrir la página</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copier les commandes</source>
        <translation>Copiar los comandos</translation>
    </message>
    <message>
        <source>En attente…</source>
        <translation>Esperando…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Conectado</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AppsGrid</name>
    <message>
        <source>Tes apps et outils</source>
        <translation>Tus apps y herramientas</translation>
    </message>
    <message>
        <source>Le retirer</source>
        <translation>Quitarla</translation>
    </message>
    <message>
        <source>Ajouter un outil</source>
        <translation>Añadir una herramienta</translation>
    </message>
    <message>
        <source>Le reprendre</source>
        <translation>Recuperarla</translation>
    </message>
    <message>
        <source>L’écarter</source>
        <translation>Descartarla</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefPending</name>
    <message>
        <source>Je n’ai pas pu écrire la fiche.</source>
        <translation>No he podido escribir la ficha.</translation>
    </message>
    <message>
        <source>Les sources n’ont pas répondu, ou ton IA non plus.</source>
        <translation>Las fuentes no respondieron, y tu IA tampoco.</translation>
    </message>
    <message>
        <source>J’écris la fiche de lecture…</source>
        <translation>Escribo la ficha de lectura…</translation>
    </message>
    <message>
        <source>Je relis les sources · environ une minute</source>
        <translation>Releo las fuentes · alrededor de un minuto</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefReading</name>
    <message>
        <source>SUR CETTE FICHE</source>
        <translation>EN ESTA FICHA</translation>
    </message>
    <message>
        <source>%1 de lecture</source>
        <translation>%1 de lectura</translation>
    </message>
    <message numerus="yes">
        <source>%n sources relues</source>
        <translation>
            <numerusform>%n fuente revisada</numerusform>
            <numerusform>%n fuentes revisadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefView</name>
    <message>
        <source>L’essentiel</source>
        <translation>Lo esencial</translation>
    </message>
    <message>
        <source>Le détail</source>
        <translation>El detalle</translation>
    </message>
    <message>
        <source>Pour %1</source>
        <translation>Para %1</translation>
    </message>
    <message>
        <source>Pour toi</source>
        <translation>Para ti</translation>
    </message>
    <message>
        <source>Ce qui reste flou</source>
        <translation>Lo que sigue sin estar claro</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Fiche de lecture · %1</source>
        <translation>Ficha de lectura · %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sources relues</source>
        <translation>
            <numerusform>%n fuente revisada</numerusform>
            <numerusform>%n fuentes revisadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CorrectionEditor</name>
    <message>
        <source>TA NOTE</source>
        <translation>TU NOTA</translation>
    </message>
    <message>
        <source>Ou dis-le avec tes mots…</source>
        <translation>O dilo con tus palabras…</translation>
    </message>
    <message>
        <source>Retirer ma note</source>
        <translation>Quitar mi nota</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Combien ça vaut pour toi&#xa0;?</source>
        <translation>¿Cuánto vale para ti?</translation>
    </message>
    <message>
        <source>Le pelko a mis %1. Ta note ne change rien à ce sujet-ci&#xa0;: elle lui apprend à mieux noter les prochains.</source>
        <translation>pelko le puso %1. Tu nota no cambia nada de este tema: le enseña a puntuar mejor los próximos.</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)</source>
        <translation>¿Por qué? (opcional)</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CriteriaRow</name>
    <message>
        <source>Pourquoi cette note</source>
        <translation>Por qué esta nota</translation>
    </message>
    <message>
        <source>Impact</source>
        <translation>Impacto</translation>
    </message>
    <message>
        <source>Utilisable</source>
        <translation>Utilizable</translation>
    </message>
    <message>
        <source>Nouveauté</source>
        <translation>Novedad</translation>
    </message>
    <message>
        <source>Fiabilité</source>
        <translation>Fiabilidad</translation>
    </message>
    <message>
        <source>Donne ta propre note&#xa0;: le pelko en tient compte aux prochaines fouilles</source>
        <translation>Pon tu propia nota: pelko la tiene en cuenta en las próximas búsquedas</translation>
    </message>
    <message>
        <source>Ta note&#xa0;: %1</source>
        <translation>Tu nota: %1</translation>
    </message>
    <message>
        <source>Pas d’accord&#xa0;?</source>
        <translation>¿No estás de acuerdo?</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CriterionGauge</name>
    <message>
        <source>%1 %2 sur 5</source>
        <translation>%1 %2 de 5</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::DeepenButton</name>
    <message>
        <source>Copié · colle-le avec %1</source>
        <translation>Copiado · pégalo con %1</translation>
    </message>
    <message>
        <source>Approfondir avec Claude</source>
        <translation>Profundizar con Claude</translation>
    </message>
    <message>
        <source>Approfondir avec ChatGPT</source>
        <translation>Profundizar con ChatGPT</translation>
    </message>
    <message>
        <source>Lancer dans Claude Code</source>
        <translation>Lanzar en Claude Code</translation>
    </message>
    <message>
        <source>Lancer dans Codex</source>
        <translation>Lanzar en Codex</translation>
    </message>
    <message>
        <source>Ouvre le terminal dans le dossier du projet.</source>
        <translation>Abre la terminal en la carpeta del proyecto.</translation>
    </message>
    <message>
        <source>le terminal ne répond pas.</source>
        <translation>la terminal no responde.</translation>
    </message>
    <message>
        <source>ce dossier est fermé dans ton territoire.</source>
        <translation>esta carpeta está cerrada en tu territorio.</translation>
    </message>
    <message>
        <source>le terminal choisi est introuvable.</source>
        <translation>no se encuentra la terminal elegida.</translation>
    </message>
    <message>
        <source>Lancement impossible</source>
        <translation>No se puede lanzar</translation>
    </message>
    <message>
        <source>Aucun navigateur ne s’est ouvert</source>
        <translation>No se abrió ningún navegador</translation>
    </message>
    <message>
        <source>Le sujet est copié. Ouvre %1 dans ton navigateur, puis colle-le avec %2.</source>
        <translation>El tema está copiado. Abre %1 en tu navegador y pégalo con %2.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copie le sujet et ouvre une conversation&#xa0;: colle-le, rien ne part sans toi.</source>
        <translation>Copia el tema y abre una conversación: pégalo, nada sale sin ti.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::KeyedButton</name>
    <message>
        <source>Touche %1</source>
        <translation>Tecla %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::ScoreChip</name>
    <message>
        <source>La note du pelko</source>
        <translation>La nota de pelko</translation>
    </message>
    <message>
        <source>%1 sur 10</source>
        <translation>%1 de 10</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::SiteChip</name>
    <message>
        <source>Sur mon réseau (chez moi, au bureau)</source>
        <translation>En mi red (en casa, en la oficina)</translation>
    </message>
    <message>
        <source>· sur ton réseau</source>
        <translation>· en tu red</translation>
    </message>
    <message>
        <source>Retirer %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>je regarde…</source>
        <translation>mirando…</translation>
    </message>
    <message>
        <source>· je lis ses nouveautés</source>
        <translation>· leo sus novedades</translation>
    </message>
    <message>
        <source>· je cherche dedans</source>
        <translation>· busco dentro</translation>
    </message>
    <message>
        <source>· injoignable, je réessaie à la prochaine fouille</source>
        <translation>· inaccesible, lo reintento en la próxima búsqueda</translation>
    </message>
    <message>
        <source>· je regarde à la prochaine fouille</source>
        <translation>· lo miro en la próxima búsqueda</translation>
    </message>
    <message>
        <source>Je n’ai pas pu joindre ce site pour trouver ses nouveautés&#xa0;: je réessaie à la prochaine fouille.</source>
        <translation>No pude llegar a este sitio para encontrar sus novedades: lo reintento en la próxima búsqueda.</translation>
    </message>
    <message>
        <source>Ce site publie ses nouveautés&#xa0;: je les lis toutes à chaque fouille, sans passer par ton IA.</source>
        <translation>Este sitio publica sus novedades: las leo todas en cada búsqueda, sin pasar por tu IA.</translation>
    </message>
    <message>
        <source>Ce site ne publie pas ses nouveautés&#xa0;: ton IA cherche dedans en premier.</source>
        <translation>Este sitio no publica sus novedades: tu IA busca dentro primero.</translation>
    </message>
    <message>
        <source>Sur ton réseau&#xa0;: je le lis même s’il n’est pas sur internet.</source>
        <translation>En tu red: lo leo aunque no esté en internet.</translation>
    </message>
    <message>
        <source>Il est chez toi ou au bureau&#xa0;? Dis-le-moi d’un clic droit&#xa0;: «&#xa0;Sur mon réseau&#xa0;».</source>
        <translation>¿Está en tu casa o en la oficina? Dímelo con clic derecho: «En mi red».</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TopicHeader</name>
    <message>
        <source>Titre et description seulement</source>
        <translation>Solo título y descripción</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TopicInspector</name>
    <message>
        <source>Pourquoi pour toi</source>
        <translation>Por qué para ti</translation>
    </message>
    <message>
        <source>Premier pas</source>
        <translation>Primer paso</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TriageCard</name>
    <message>
        <source>Pourquoi pour toi</source>
        <translation>Por qué para ti</translation>
    </message>
    <message>
        <source>Premier pas</source>
        <translation>Primer paso</translation>
    </message>
    <message>
        <source>En détail</source>
        <translation>En detalle</translation>
    </message>
    <message>
        <source>Ce que ça change</source>
        <translation>Lo que cambia</translation>
    </message>
    <message>
        <source>Effort et risques</source>
        <translation>Esfuerzo y riesgos</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fuentes</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TriageHint</name>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Premier tri</source>
        <translation>Primera clasificación</translation>
    </message>
    <message>
        <source>Noté&#xa0;: </source>
        <translation>Anotado: </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TrustLine</name>
    <message>
        <source>J’envoie à %1 seulement ça&#xa0;: le fichier de dépendances de chaque projet, le nom de tes apps, tes sujets, tes sites et tes notes. Rien d’autre de ton ordi.</source>
        <translation>Solo envío esto a %1: el archivo de dependencias de cada proyecto, el nombre de tus apps, tus temas, tus sitios y tus notas. Nada más de tu ordenador.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TrustedSitesRow</name>
    <message>
        <source>Tes sites de référence</source>
        <translation>Tus sitios de referencia</translation>
    </message>
    <message>
        <source>Je les regarde en premier à chaque fouille, puis j’élargis au reste du web.</source>
        <translation>Los miro primero en cada búsqueda y luego amplío al resto de la web.</translation>
    </message>
    <message>
        <source>Un site que tu lis souvent…</source>
        <translation>Un sitio que lees a menudo…</translation>
    </message>
    <message>
        <source>Un site que tu lis souvent</source>
        <translation>Un sitio que lees a menudo</translation>
    </message>
    <message>
        <source>Ce site est déjà dans ta liste</source>
        <translation>Este sitio ya está en tu lista</translation>
    </message>
    <message>
        <source>%1 ajouté&#xa0;: %2</source>
        <translation>%1 añadido: %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::feedback::FeedbackForm</name>
    <message>
        <source>Retirer l’image</source>
        <translation>Quitar la imagen</translation>
    </message>
    <message>
        <source>Envoyer un retour</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Sujet du retour</source>
        <translation>Asunto del comentario</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Capturer pelko</source>
        <translation>Capturar pelko</translation>
    </message>
    <message>
        <source>Ajouter des images…</source>
        <translation>Añadir imágenes…</translation>
    </message>
    <message>
        <source>Joindre la version de pelko, du système et l’IA utilisée</source>
        <translation>Adjuntar las versiones de pelko y del sistema, y la IA usada</translation>
    </message>
    <message>
        <source>Aucun sujet, aucun fichier.</source>
        <translation>Sin asunto, sin archivo.</translation>
    </message>
    <message>
        <source>Envoyer avec</source>
        <translation>Enviar con</translation>
    </message>
    <message>
        <source>Messagerie</source>
        <translation>App de correo</translation>
    </message>
    <message>
        <source>Préparer l’e-mail</source>
        <translation>Preparar el correo</translation>
    </message>
    <message>
        <source>Joindre des images</source>
        <translation>Adjuntar imágenes</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic *.avif)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic *.avif)</translation>
    </message>
    <message>
        <source>Joindre</source>
        <translation>Adjuntar</translation>
    </message>
    <message>
        <source>Préparer l’e-mail (%1)</source>
        <translation>Preparar el correo (%1)</translation>
    </message>
    <message>
        <source>Ce qui marche, ce qui coince, ce qui manque&#xa0;: tout aide. Le message s’ouvre prêt, tu l’envoies toi-même.</source>
        <translation>Lo que funciona, lo que falla, lo que falta: todo ayuda. El mensaje se abre listo, lo envías tú.</translation>
    </message>
    <message>
        <source>Ou glisse des images ici. «&#xa0;Capturer pelko&#xa0;» joint la fenêtre de pelko telle qu’elle était à l’ouverture de ce formulaire.</source>
        <translation>O arrastra imágenes aquí. «Capturar pelko» adjunta la ventana de pelko tal como estaba al abrir este formulario.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::inbox::DecisionGhost</name>
    <message>
        <source>Gardé · Programme</source>
        <translation>Guardado · Programa</translation>
    </message>
    <message>
        <source>Plus tard · Réserve</source>
        <translation>Más tarde · Reserva</translation>
    </message>
    <message>
        <source>Écarté</source>
        <translation>Descartado</translation>
    </message>
</context>
<context>
    <name>pelko::ui::inbox::TriageBar</name>
    <message>
        <source>Touche %1</source>
        <translation>Tecla %1</translation>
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
        <translation>Añadir un tema</translation>
    </message>
    <message>
        <source>Ajouter un sujet (%1)</source>
        <translation>Añadir un tema (%1)</translation>
    </message>
    <message>
        <source>Carte agrandie</source>
        <translation>Tarjeta ampliada</translation>
    </message>
    <message>
        <source>Carte réduite</source>
        <translation>Tarjeta reducida</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::SearchField</name>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Effacer la recherche</source>
        <translation>Borrar la búsqueda</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::SearchResults</name>
    <message>
        <source>Résultats de la recherche</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>Ni dans la pile, ni au programme, ni en réserve, ni dans la bibliothèque.</source>
        <translation>Ni en la pila, ni en el programa, ni en la reserva, ni en la biblioteca.</translation>
    </message>
    <message>
        <source>Effacer la recherche</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Aucun sujet pour «&#xa0;%1&#xa0;».</source>
        <translation>Ningún tema para «%1».</translation>
    </message>
    <message>
        <source>Ajouter «&#xa0;%1&#xa0;» à fouiller</source>
        <translation>Añadir «%1» a la búsqueda</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets trouvés</source>
        <translation>
            <numerusform>%n tema encontrado</numerusform>
            <numerusform>%n temas encontrados</numerusform>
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
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::Sidebar</name>
    <message>
        <source>Rubriques</source>
        <translation>Secciones</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Réglages (%1)</source>
        <translation>Ajustes (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n tema por ordenar</numerusform>
            <numerusform>%n temas por ordenar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets au programme</source>
        <translation>
            <numerusform>%n tema en el programa</numerusform>
            <numerusform>%n temas en el programa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets en réserve</source>
        <translation>
            <numerusform>%n tema en reserva</numerusform>
            <numerusform>%n temas en reserva</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets faits</source>
        <translation>
            <numerusform>%n tema hecho</numerusform>
            <numerusform>%n temas hechos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::WeekRing</name>
    <message>
        <source>%1 % de la semaine</source>
        <translation>%1 % de la semana</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::WeekTile</name>
    <message>
        <source>Ta semaine</source>
        <translation>Tu semana</translation>
    </message>
    <message>
        <source>Fouille en cours</source>
        <translation>Búsqueda en curso</translation>
    </message>
    <message>
        <source>Prochaine fouille</source>
        <translation>Próxima búsqueda</translation>
    </message>
    <message>
        <source>Ta semaine&#xa0;: %1, %2</source>
        <translation>Tu semana: %1, %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::ActionCapsule</name>
    <message>
        <source>Touche %1</source>
        <translation>Tecla %1</translation>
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
        <translation>%1 leídas</translation>
    </message>
    <message>
        <source>%1 prévues</source>
        <translation>%1 previstas</translation>
    </message>
    <message>
        <source>%1 libres</source>
        <translation>%1 libres</translation>
    </message>
    <message>
        <source>sur %1</source>
        <translation>de %1</translation>
    </message>
    <message numerus="yes">
        <source> · %n passent à la semaine prochaine</source>
        <translation>
            <numerusform> · %n pasa a la semana que viene</numerusform>
            <numerusform> · %n pasan a la semana que viene</numerusform>
        </translation>
    </message>
    <message>
        <source>Budget de la semaine</source>
        <translation>Presupuesto de la semana</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::ProgramTimeline</name>
    <message>
        <source>Fin du programme · %1 de marge</source>
        <translation>Fin del programa · %1 de margen</translation>
    </message>
    <message>
        <source>SEMAINE PROCHAINE</source>
        <translation>LA SEMANA QUE VIENE</translation>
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
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Acento</translation>
    </message>
    <message>
        <source>La couleur des priorités et de l’action principale. Les galeries se recomposent pour ne jamais s’y confondre.</source>
        <translation>El color de las prioridades y de la acción principal. Las galerías se recomponen para no confundirse nunca con él.</translation>
    </message>
    <message>
        <source>Langue du système</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Celle de l’interface et des résumés que j’écris. Les sujets gardent la langue de leur source.</source>
        <translation>El de la interfaz y de los resúmenes que escribo. Los temas conservan el idioma de su fuente.</translation>
    </message>
    <message>
        <source>pelko doit redémarrer pour changer de langue.</source>
        <translation>pelko tiene que reiniciarse para cambiar de idioma.</translation>
    </message>
    <message>
        <source>Redémarrer</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>pelko n’a pas pu redémarrer. Quitte-le et rouvre-le pour changer de langue.</source>
        <translation>pelko no ha podido reiniciarse. Ciérralo y vuelve a abrirlo para cambiar de idioma.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::CapturePane</name>
    <message>
        <source>Rétablir</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Ouvre la capture depuis n’importe quelle app. Change-le s’il entre en conflit avec une autre app.</source>
        <translation>Abre la captura desde cualquier app. Cámbialo si choca con otra app.</translation>
    </message>
    <message>
        <source>Raccourci de capture</source>
        <translation>Atajo de captura</translation>
    </message>
    <message>
        <source>Lien copié</source>
        <translation>Enlace copiado</translation>
    </message>
    <message>
        <source>Quand tu viens de copier un lien, la capture te le propose en tête. Pour la page ouverte dans ton navigateur, copie son adresse (Ctrl+L puis Ctrl+C) avant d’ouvrir la capture.</source>
        <translation>Cuando acabas de copiar un enlace, la captura te lo propone arriba. Para la página abierta en tu navegador, copia su dirección (Ctrl+L y luego Ctrl+C) antes de abrir la captura.</translation>
    </message>
    <message>
        <source>Indisponible sous Wayland&#xa0;: aucune app ne peut y écouter un raccourci sur tout le bureau. Ouvre la capture depuis l’icône de pelko.</source>
        <translation>No disponible en Wayland: allí ninguna app puede escuchar un atajo en todo el escritorio. Abre la captura desde el icono de pelko.</translation>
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
        <translation>La que busca y juzga por ti, con tu suscripción. Lo que le envío no cambia.</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Ouvrir pelko au démarrage de ton ordi</source>
        <translation>Abrir pelko al iniciar tu ordenador</translation>
    </message>
    <message>
        <source>Il fouille à l’heure prévue sans que tu aies à l’ouvrir.</source>
        <translation>Busca a la hora prevista sin que tengas que abrirlo.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Envoyer un retour…</source>
        <translation>Enviar comentarios…</translation>
    </message>
    <message>
        <source>Un problème, une idée</source>
        <translation>Un problema, una idea</translation>
    </message>
    <message>
        <source>Ton logiciel de messagerie s’ouvre avec le message prêt.</source>
        <translation>Tu app de correo se abre con el mensaje listo.</translation>
    </message>
    <message>
        <source>«&#xa0;Lancer dans %1&#xa0;» ouvre ce terminal dans le dossier du projet.</source>
        <translation>«Lanzar en %1» abre esta terminal en la carpeta del proyecto.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::NotificationsPane</name>
    <message>
        <source>Lundi</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Mardi</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Mercredi</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Jeudi</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Vendredi</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Samedi</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Dimanche</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Autoriser</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Notifications de pelko</source>
        <translation>Notificaciones de pelko</translation>
    </message>
    <message>
        <source>À la fin d’une fouille</source>
        <translation>Al final de una búsqueda</translation>
    </message>
    <message>
        <source>Rappel du programme</source>
        <translation>Recordatorio del programa</translation>
    </message>
    <message>
        <source>S’il reste des sujets au programme de la semaine.</source>
        <translation>Si quedan temas en el programa de la semana.</translation>
    </message>
    <message>
        <source>Jour du rappel</source>
        <translation>Día del recordatorio</translation>
    </message>
    <message>
        <source>Heure du rappel</source>
        <translation>Hora del recordatorio</translation>
    </message>
    <message>
        <source>Quand</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Ton ordi laisse pelko te prévenir.</source>
        <translation>Tu ordenador deja que pelko te avise.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Une seule notification par fouille. Si un sujet urgent sort (faille ou casse qui touche un projet), elle commence par lui. «&#xa0;Seulement si urgent&#xa0;» ne te dérange que dans ce cas.</source>
        <translation>Una sola notificación por búsqueda. Si sale un tema urgente (un fallo o un cambio incompatible que afecta a un proyecto), empieza por él. «Solo si es urgente» solo te molesta en ese caso.</translation>
    </message>
    <message>
        <source>Ton ordi attend ta réponse&#xa0;: sans elle, aucune notification ne s’affiche.</source>
        <translation>Tu ordenador espera tu respuesta: sin ella, no se muestra ninguna notificación.</translation>
    </message>
    <message>
        <source>Refusées sur ton ordi&#xa0;: aucun service de notifications ne répond sur ton bureau.</source>
        <translation>Rechazadas en tu ordenador: ningún servicio de notificaciones responde en tu escritorio.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::SettingsPanel</name>
    <message>
        <source>Réglages</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Fermer (%1)</source>
        <translation>Cerrar (%1)</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::ShortcutRecorder</name>
    <message>
        <source>Tape ton raccourci…</source>
        <translation>Pulsa tu atajo…</translation>
    </message>
    <message>
        <source>%1 est déjà pris par une autre app&#xa0;: ton raccourci reste %2.</source>
        <translation>%1 ya lo usa otra app: tu atajo sigue siendo %2.</translation>
    </message>
    <message>
        <source>%1 n’existe pas sur ton clavier&#xa0;: ton raccourci reste %2.</source>
        <translation>%1 no existe en tu teclado: tu atajo sigue siendo %2.</translation>
    </message>
    <message>
        <source>Raccourci de capture&#xa0;: %1</source>
        <translation>Atajo de captura: %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::WatchPane</name>
    <message>
        <source>Ton temps</source>
        <translation>Tu tiempo</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>Temps de veille par semaine</source>
        <translation>Tiempo de vigilancia por semana</translation>
    </message>
    <message>
        <source>10 h</source>
        <translation>10 h</translation>
    </message>
    <message>
        <source>Passages du pelko</source>
        <translation>Pasadas de pelko</translation>
    </message>
    <message>
        <source>Jours</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Ce qu’il cherche</source>
        <translation>Lo que busca</translation>
    </message>
    <message>
        <source>Ouvrir Ton territoire</source>
        <translation>Abrir Tu territorio</translation>
    </message>
    <message>
        <source>Projets, sujets, rayon de fouille</source>
        <translation>Proyectos, temas, radio de búsqueda</translation>
    </message>
    <message numerus="yes">
        <source>%n projets</source>
        <translation>
            <numerusform>%n proyecto</numerusform>
            <numerusform>%n proyectos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets suivis</source>
        <translation>
            <numerusform>%n tema seguido</numerusform>
            <numerusform>%n temas seguidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Fixe la taille du programme&#xa0;: ce qui dépasse passe à la semaine suivante.</source>
        <translation>Fija el tamaño del programa: lo que se pasa, va a la semana siguiente.</translation>
    </message>
    <message>
        <source>Ton ordi doit être allumé&#xa0;; sinon je te propose la fouille au réveil.</source>
        <translation>Tu ordenador tiene que estar encendido; si no, te propongo la búsqueda al despertar.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::AccessCard</name>
    <message>
        <source>Ce qu’il a le droit de lire</source>
        <translation>Lo que puede leer</translation>
    </message>
    <message>
        <source>Tout, sauf…</source>
        <translation>Todo, excepto…</translation>
    </message>
    <message>
        <source>Seulement…</source>
        <translation>Solo…</translation>
    </message>
    <message>
        <source>Rien de fermé pour l’instant.</source>
        <translation>Nada cerrado por ahora.</translation>
    </message>
    <message>
        <source>+ Fermer un dossier ou un site</source>
        <translation>+ Cerrar una carpeta o un sitio</translation>
    </message>
    <message>
        <source>+ Ajouter un projet</source>
        <translation>+ Añadir un proyecto</translation>
    </message>
    <message numerus="yes">
        <source>et %n autres ›</source>
        <translation>
            <numerusform>y %n más ›</numerusform>
            <numerusform>y %n más ›</numerusform>
        </translation>
    </message>
    <message>
        <source>Il lit tout ce que tu lui ouvres, sauf&#xa0;:</source>
        <translation>Lee todo lo que le abres, excepto:</translation>
    </message>
    <message>
        <source>Tes projets. Il ne lit que les fichiers de dépendances de leurs dossiers&#xa0;; un projet sans dossier est fouillé d’après sa description.</source>
        <translation>Tus proyectos. Solo lee los archivos de dependencias de sus carpetas; un proyecto sin carpeta se busca a partir de su descripción.</translation>
    </message>
    <message>
        <source>Aucun dossier&#xa0;: la fouille reste générale.</source>
        <translation>Ninguna carpeta: la búsqueda sigue siendo general.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::AccessRow</name>
    <message>
        <source>site</source>
        <translation>sitio</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ClosedPopover</name>
    <message>
        <source>Fermé au pelko</source>
        <translation>Cerrado a pelko</translation>
    </message>
    <message>
        <source>Un site ou un mot-clé d’adresse…</source>
        <translation>Un sitio o una palabra clave de dirección…</translation>
    </message>
    <message>
        <source>Fermer un site ou un dossier</source>
        <translation>Cerrar un sitio o una carpeta</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>Elegir una carpeta…</translation>
    </message>
    <message>
        <source>Un dossier fermé n’est jamais lu, ni par la fouille ni par les pré-études. Ses sous-dossiers aussi. Un site fermé n’est jamais cité comme source.</source>
        <translation>Una carpeta cerrada nunca se lee, ni en la búsqueda ni en los preestudios. Sus subcarpetas tampoco. Un sitio cerrado nunca se cita como fuente.</translation>
    </message>
    <message>
        <source>aucune exception</source>
        <translation>ninguna excepción</translation>
    </message>
    <message numerus="yes">
        <source>%n exceptions</source>
        <translation>
            <numerusform>%n excepción</numerusform>
            <numerusform>%n excepciones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainEditor</name>
    <message>
        <source>Retirer</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>+ Nouveau domaine</source>
        <translation>+ Nuevo campo</translation>
    </message>
    <message>
        <source>Nouveau domaine</source>
        <translation>Nuevo campo</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainsCard</name>
    <message>
        <source>Tes domaines</source>
        <translation>Tus campos</translation>
    </message>
    <message>
        <source>Glisse un sommet pour régler son poids · clique un domaine pour le remplacer</source>
        <translation>Arrastra un vértice para ajustar su peso · haz clic en un campo para cambiarlo</translation>
    </message>
    <message>
        <source>Pourquoi 6 au maximum&#xa0;? Au-delà, chaque domaine pèse trop peu et la fouille se dilue. Les autres restent ici, à un clic.</source>
        <translation>¿Por qué 6 como máximo? Más allá, cada campo pesa demasiado poco y la búsqueda se diluye. Los demás se quedan aquí, a un clic.</translation>
    </message>
    <message>
        <source>Pourquoi 6 au maximum&#xa0;?</source>
        <translation>¿Por qué 6 como máximo?</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainsModel</name>
    <message>
        <source>Agents IA</source>
        <translation>Agentes de IA</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Swift et SwiftUI</source>
        <translation>Swift y SwiftUI</translation>
    </message>
    <message>
        <source>Design produit</source>
        <translation>Diseño de producto</translation>
    </message>
    <message>
        <source>Design systems</source>
        <translation>Sistemas de diseño</translation>
    </message>
    <message>
        <source>Web front</source>
        <translation>Front web</translation>
    </message>
    <message>
        <source>Web perf</source>
        <translation>Rendimiento web</translation>
    </message>
    <message>
        <source>Sécurité mobile</source>
        <translation>Seguridad móvil</translation>
    </message>
    <message>
        <source>Data viz</source>
        <translation>Visualización de datos</translation>
    </message>
    <message>
        <source>DevOps et CI</source>
        <translation>DevOps e CI</translation>
    </message>
    <message>
        <source>3D et Blender</source>
        <translation>3D y Blender</translation>
    </message>
    <message>
        <source>Expo et React Native</source>
        <translation>Expo y React Native</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Rust</source>
        <translation>Rust</translation>
    </message>
    <message>
        <source>%1 sur %2 · le poids de chacun dans la fouille</source>
        <translation>%1 de %2 · el peso de cada uno en la búsqueda</translation>
    </message>
    <message>
        <source>Ajouter un domaine</source>
        <translation>Añadir un campo</translation>
    </message>
    <message>
        <source>Remplacer «&#xa0;%1&#xa0;» par</source>
        <translation>Cambiar «%1» por</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::InterestRadar</name>
    <message>
        <source>+ Ajouter</source>
        <translation>+ Añadir</translation>
    </message>
    <message>
        <source>Tes domaines</source>
        <translation>Tus campos</translation>
    </message>
    <message>
        <source>%1, poids %2</source>
        <translation>%1, peso %2</translation>
    </message>
    <message>
        <source>Ajouter un domaine, place %1 sur %2</source>
        <translation>Añadir un campo, hueco %1 de %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ProjectEditor</name>
    <message>
        <source>Nom</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Kovalo, ma chaîne YouTube, mon PEA…</source>
        <translation>Kovalo, mi canal de YouTube, mi cartera…</translation>
    </message>
    <message>
        <source>Ce que c’est, en une phrase</source>
        <translation>Qué es, en una frase</translation>
    </message>
    <message>
        <source>Une appli de budget pour les familles, en Kotlin et Compose.</source>
        <translation>Una app de presupuesto para familias, en Kotlin y Compose.</translation>
    </message>
    <message>
        <source>Il s’en sert pour juger ce qui compte pour ce projet, et pour fouiller s’il n’a pas de dossier.</source>
        <translation>Lo usa para juzgar lo que cuenta para este proyecto, y para buscar si no tiene carpeta.</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Facultatif. Il n’y lira que le fichier de dépendances.</source>
        <translation>Opcional. Solo leerá allí el archivo de dependencias.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>NOUVEAU PROJET</source>
        <translation>NUEVO PROYECTO</translation>
    </message>
    <message>
        <source>PROJET</source>
        <translation>PROYECTO</translation>
    </message>
    <message>
        <source>Ce que tu suis</source>
        <translation>Lo que sigues</translation>
    </message>
    <message>
        <source>Le dossier du projet. Je lis seulement son fichier de dépendances.</source>
        <translation>La carpeta del proyecto. Solo leo su archivo de dependencias.</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Du code, une chaîne, un tableur, un lancement&#xa0;: le pelko fouille pour lui et juge ce qui le fait avancer.</source>
        <translation>Código, un canal, una hoja de cálculo, un lanzamiento: pelko busca para él y juzga lo que lo hace avanzar.</translation>
    </message>
    <message>
        <source>Ce nom est déjà celui d’un de tes projets&#xa0;: ouvre-le dans la liste pour le modifier.</source>
        <translation>Este nombre ya es el de uno de tus proyectos: ábrelo en la lista para modificarlo.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ProjectList</name>
    <message>
        <source>Tes projets</source>
        <translation>Tus proyectos</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::RadiusCard</name>
    <message>
        <source>Jusqu’où il fouille</source>
        <translation>Hasta dónde busca</translation>
    </message>
    <message>
        <source>sur ta stack</source>
        <translation>sobre tu stack</translation>
    </message>
    <message>
        <source>sur des outils voisins</source>
        <translation>sobre herramientas vecinas</translation>
    </message>
    <message>
        <source>des découvertes</source>
        <translation>descubrimientos</translation>
    </message>
    <message>
        <source>Sur 10 sujets d’une fouille&#xa0;:</source>
        <translation>De 10 temas de una búsqueda:</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::RadiusTarget</name>
    <message>
        <source>Rayon de fouille</source>
        <translation>Radio de búsqueda</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesCard</name>
    <message>
        <source>Ses réflexes</source>
        <translation>Sus reflejos</translation>
    </message>
    <message>
        <source>appris tout seul · coupe ceux qui se trompent</source>
        <translation>aprendidos solo · desactiva los que se equivocan</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesModel</name>
    <message>
        <source>Voir ›</source>
        <translation>Ver ›</translation>
    </message>
    <message>
        <source>Les mises à jour de ta stack passent avant les nouveautés.</source>
        <translation>Las actualizaciones de tu stack van antes que las novedades.</translation>
    </message>
    <message>
        <source>si tu gardes souvent les sujets de tes dépendances</source>
        <translation>si guardas a menudo los temas de tus dependencias</translation>
    </message>
    <message>
        <source>Les blogs d’éditeurs plutôt que les agrégateurs.</source>
        <translation>Los blogs de los editores antes que los agregadores.</translation>
    </message>
    <message>
        <source>si tu ouvres surtout les sources officielles</source>
        <translation>si abres sobre todo las fuentes oficiales</translation>
    </message>
    <message>
        <source>Les outils de pur confort sont écartés.</source>
        <translation>Las herramientas de puro confort se descartan.</translation>
    </message>
    <message>
        <source>Les tutoriels pour débutants.</source>
        <translation>Los tutoriales para principiantes.</translation>
    </message>
    <message>
        <source>si tu les écartes comme déjà connus</source>
        <translation>si los descartas porque ya los conoces</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ reserva</translation>
    </message>
    <message>
        <source>Les sujets longs attendent un créneau libre.</source>
        <translation>Los temas largos esperan un hueco libre.</translation>
    </message>
    <message>
        <source>si tu reportes souvent ce qui prend plus d’une heure</source>
        <translation>si sueles posponer lo que lleva más de una hora</translation>
    </message>
    <message>
        <source>par exemple</source>
        <translation>por ejemplo</translation>
    </message>
    <message numerus="yes">
        <source>Voir les %n ›</source>
        <translation>
            <numerusform>Ver el reflejo ›</numerusform>
            <numerusform>Ver los %n ›</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n appris tout seul de tes choix</source>
        <translation>
            <numerusform>%n aprendido solo de tus elecciones</numerusform>
            <numerusform>%n aprendidos solo de tus elecciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n actifs</source>
        <translation>
            <numerusform>%n activo</numerusform>
            <numerusform>%n activos</numerusform>
        </translation>
    </message>
    <message>
        <source>Rien de net pour l’instant&#xa0;: tes choix ne dessinent pas encore de règle.</source>
        <translation>Nada claro por ahora: tus elecciones aún no dibujan una regla.</translation>
    </message>
    <message numerus="yes">
        <source>J’apprends de tes tris&#xa0;: %n décisions sur %1. Ils ressembleront à ça&#xa0;:</source>
        <translation>
            <numerusform>Aprendo de tus clasificaciones: %n decisión de %1. Se verán así:</numerusform>
            <numerusform>Aprendo de tus clasificaciones: %n decisiones de %1. Se verán así:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>J’apprends de tes tris&#xa0;: %n décisions sur %1.</source>
        <translation>
            <numerusform>Aprendo de tus clasificaciones: %n decisión de %1.</numerusform>
            <numerusform>Aprendo de tus clasificaciones: %n decisiones de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rien d’appris pour l’instant&#xa0;: il me faut %n décisions de tri, tu en es à %1. Je repère ensuite ce que tu gardes, écartes ou reportes, et j’ajuste mes notes. Chaque réflexe arrivera avec ses chiffres, et tu pourras couper ceux qui se trompent. Par exemple&#xa0;:</source>
        <translation>
            <numerusform>Nada aprendido por ahora: necesito %n decisiones de clasificación, llevas %1. Luego detecto lo que guardas, descartas o pospones, y ajusto mis notas. Cada reflejo llegará con sus cifras, y podrás desactivar los que se equivoquen. Por ejemplo:</numerusform>
            <numerusform>Nada aprendido por ahora: necesito %n decisiones de clasificación, llevas %1. Luego detecto lo que guardas, descartas o pospones, y ajusto mis notas. Cada reflejo llegará con sus cifras, y podrás desactivar los que se equivoquen. Por ejemplo:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Je repars de zéro&#xa0;: les %n réflexes appris disparaissent et je réapprends à partir de tes prochains tris. On ne peut pas revenir en arrière.</source>
        <translation>
            <numerusform>Vuelvo a empezar de cero: el reflejo aprendido desaparece y vuelvo a aprender de tus próximas clasificaciones. No se puede deshacer.</numerusform>
            <numerusform>Vuelvo a empezar de cero: los %n reflejos aprendidos desaparecen y vuelvo a aprender de tus próximas clasificaciones. No se puede deshacer.</numerusform>
        </translation>
    </message>
    <message>
        <source>si tu les marques souvent «&#xa0;Pas pour moi&#xa0;»</source>
        <translation>si las marcas a menudo como «No es para mí»</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesSheet</name>
    <message>
        <source>Ses réflexes</source>
        <translation>Sus reflejos</translation>
    </message>
    <message>
        <source>Filtrer les réflexes</source>
        <translation>Filtrar los reflejos</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Actifs</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Coupés</source>
        <translation>Desactivados</translation>
    </message>
    <message>
        <source>Tout oublier…</source>
        <translation>Olvidarlo todo…</translation>
    </message>
    <message>
        <source>Un réflexe coupé n’est plus appliqué, mais reste appris.</source>
        <translation>Un reflejo desactivado ya no se aplica, pero sigue aprendido.</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Tout oublier</source>
        <translation>Olvidarlo todo</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tout oublier&#xa0;?</source>
        <translation>¿Olvidarlo todo?</translation>
    </message>
    <message>
        <source>Réflexes montrés</source>
        <translation>Reflejos mostrados</translation>
    </message>
</context>
<context>
    <name>pelko::ui::updates::UpdateCard</name>
    <message>
        <source>Installation…</source>
        <translation>Instalando…</translation>
    </message>
    <message>
        <source>Une nouvelle version est prête.</source>
        <translation>Hay una nueva versión lista.</translation>
    </message>
    <message>
        <source>Tu peux continuer, je m’en occupe.</source>
        <translation>Puedes seguir, yo me encargo.</translation>
    </message>
    <message>
        <source>Prête, pelko se relance en 3 secondes.</source>
        <translation>Lista, pelko se reinicia en 3 segundos.</translation>
    </message>
    <message>
        <source>Téléchargement…</source>
        <translation>Descargando…</translation>
    </message>
    <message>
        <source>Téléchargement… %1 %</source>
        <translation>Descargando… %1 %</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Nouveautés</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Elle s’installera quand tu quitteras pelko.</source>
        <translation>Se instalará cuando cierres pelko.</translation>
    </message>
    <message>
        <source>Relancer</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Ouvre la page de téléchargement dans ton navigateur.</source>
        <translation>Abre la página de descarga en tu navegador.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::updates::UpdateNotesSheet</name>
    <message>
        <source>Quoi de neuf</source>
        <translation>Qué hay de nuevo</translation>
    </message>
    <message>
        <source>Installer les prochaines toute seule</source>
        <translation>Instalar las próximas yo solo</translation>
    </message>
    <message>
        <source>Passer cette version</source>
        <translation>Saltar esta versión</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Installer et relancer</source>
        <translation>Instalar y reiniciar</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Ouvre la page de téléchargement dans ton navigateur.</source>
        <translation>Abre la página de descarga en tu navegador.</translation>
    </message>
    <message>
        <source>tu as la %1</source>
        <translation>tienes la %1</translation>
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
        <translation>Abierto en %1</translation>
    </message>
</context>
</TS>
