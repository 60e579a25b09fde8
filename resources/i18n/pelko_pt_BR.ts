<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="fr">
<context>
    <name>AccentTheme</name>
    <message>
        <source>Braise</source>
        <translation>Brasa</translation>
    </message>
    <message>
        <source>Framboise</source>
        <translation>Framboesa</translation>
    </message>
    <message>
        <source>Lagune</source>
        <translation>Lagoa</translation>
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
        <translation>Remover %1</translation>
    </message>
</context>
<context>
    <name>AgentSetup</name>
    <message>
        <source>npm est introuvable sur ton ordi&#xa0;: rien n’a été téléchargé. Installe %1 toi-même dans un terminal&#xa0;: sudo apt install npm puis npm install --global --prefix ~/.local %2</source>
        <translation>Não encontrei o npm no seu computador: nada foi baixado. Instale %1 você mesmo em um terminal: sudo apt install npm e depois npm install --global --prefix ~/.local %2</translation>
    </message>
</context>
<context>
    <name>AgentSetupTile</name>
    <message>
        <source>Je fouillerai avec ton abonnement Claude.</source>
        <translation>Vou pesquisar com a sua assinatura do Claude.</translation>
    </message>
    <message>
        <source>Je fouillerai avec ton compte ChatGPT.</source>
        <translation>Vou pesquisar com a sua conta do ChatGPT.</translation>
    </message>
    <message>
        <source>Tu autorises pelko à utiliser ton abonnement Claude, Pro ou plus</source>
        <translation>Você permite que o pelko use a sua assinatura do Claude, Pro ou superior</translation>
    </message>
    <message>
        <source>Tu autorises pelko à utiliser ton compte ChatGPT, même gratuit</source>
        <translation>Você permite que o pelko use a sua conta do ChatGPT, mesmo gratuita</translation>
    </message>
    <message>
        <source>Avec un abonnement Claude, Pro ou plus</source>
        <translation>Com uma assinatura do Claude, Pro ou superior</translation>
    </message>
    <message>
        <source>Avec un compte ChatGPT, même gratuit</source>
        <translation>Com uma conta do ChatGPT, mesmo gratuita</translation>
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
        <translation>Cerca de um minuto, você não precisa fazer nada.</translation>
    </message>
    <message>
        <source>Valide la connexion dans la page qui vient de s’ouvrir.</source>
        <translation>Confirme o login na página que acabou de abrir.</translation>
    </message>
    <message>
        <source>L’installation n’a pas abouti&#xa0;: vérifie ta connexion à Internet.</source>
        <translation>A instalação não deu certo: verifique sua conexão com a Internet.</translation>
    </message>
    <message>
        <source>Connexion pas aboutie&#xa0;: la page a été fermée, ou le délai est passé.</source>
        <translation>O login não deu certo: a página foi fechada ou o tempo acabou.</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>À trier</source>
        <translation>A triar</translation>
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
        <translation>Seu território</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Balanço</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Impossible de créer le dossier %1.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Ta veille technologique, chaque semaine</source>
        <translation>Seu radar de tecnologia, toda semana</translation>
    </message>
    <message>
        <source>Impossible de retirer %1&#xa0;: %2</source>
        <translation>Não foi possível remover %1: %2</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1&#xa0;: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Trop près</source>
        <translation>Perto demais</translation>
    </message>
    <message>
        <source>Justes</source>
        <translation>Na medida</translation>
    </message>
    <message>
        <source>Trop loin</source>
        <translation>Longe demais</translation>
    </message>
    <message>
        <source>Je fouille plus loin que ta stack.</source>
        <translation>Vou pesquisar mais longe da sua stack.</translation>
    </message>
    <message>
        <source>Je garde ce rayon.</source>
        <translation>Mantenho este raio.</translation>
    </message>
    <message>
        <source>Je me rapproche de tes projets.</source>
        <translation>Vou me aproximar dos seus projetos.</translation>
    </message>
    <message>
        <source>tu écartes les sujets de plus d’une heure</source>
        <translation>você descarta os assuntos de mais de uma hora</translation>
    </message>
    <message>
        <source>les sujets longs attendent un créneau</source>
        <translation>os assuntos longos esperam uma brecha</translation>
    </message>
    <message>
        <source>%1 passe devant</source>
        <translation>%1 passa na frente</translation>
    </message>
    <message>
        <source>%1 passe derrière</source>
        <translation>%1 vai para trás</translation>
    </message>
    <message>
        <source>tu les as tous écartés</source>
        <translation>você descartou todos</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ reserva</translation>
    </message>
    <message>
        <source>Les sujets longs attendent</source>
        <translation>Os assuntos longos esperam</translation>
    </message>
    <message numerus="yes">
        <source>tu as gardé ses %n sujets</source>
        <translation>
            <numerusform>você guardou o assunto dele</numerusform>
            <numerusform>você guardou os %n assuntos dele</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tu as écarté ou reporté ses %n sujets</source>
        <translation>
            <numerusform>você descartou ou adiou o assunto dele</numerusform>
            <numerusform>você descartou ou adiou os %n assuntos dele</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets d’une heure ou plus mis de côté</source>
        <translation>
            <numerusform>%n assunto de uma hora ou mais deixado de lado</numerusform>
            <numerusform>%n assuntos de uma hora ou mais deixados de lado</numerusform>
        </translation>
    </message>
    <message>
        <source>moins de «&#xa0;%1&#xa0;»</source>
        <translation>menos “%1”</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» peut attendre</source>
        <translation>“%1” pode esperar</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» t’intéresse</source>
        <translation>“%1” te interessa</translation>
    </message>
    <message>
        <source>Moins de «&#xa0;%1&#xa0;»</source>
        <translation>Menos “%1”</translation>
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
            <numerusform>%n para depois,</numerusform>
            <numerusform>%n para depois,</numerusform>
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
        <translation>É isto que eu levo para a próxima pesquisa.</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets triés&#xa0;:</source>
        <translation>
            <numerusform>%n assunto triado:</numerusform>
            <numerusform>%n assuntos triados:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClaudeLauncher</name>
    <message>
        <source>Aide-moi à faire ce premier pas dans ce projet. Commence par vérifier ce qui me concerne vraiment dans le code, puis propose un plan court avant de modifier quoi que ce soit.</source>
        <translation>Me ajude a dar este primeiro passo neste projeto. Comece verificando o que realmente me afeta no código e depois proponha um plano curto antes de mudar qualquer coisa.</translation>
    </message>
    <message>
        <source>Sources&#xa0;: </source>
        <translation>Fontes: </translation>
    </message>
    <message>
        <source>Sujet de veille repéré par pelko&#xa0;: %1.</source>
        <translation>Assunto encontrado pelo pelko: %1.</translation>
    </message>
    <message>
        <source>Pourquoi ça me concerne&#xa0;: %1</source>
        <translation>Por que isso me afeta: %1</translation>
    </message>
    <message>
        <source>Premier pas proposé&#xa0;: %1</source>
        <translation>Primeiro passo sugerido: %1</translation>
    </message>
    <message>
        <source>Mon projet&#xa0;: %1</source>
        <translation>Meu projeto: %1</translation>
    </message>
    <message>
        <source>Aide-moi à approfondir ce sujet et à faire ce premier pas&#xa0;: dis-moi ce qui compte vraiment pour moi, puis propose un plan court et concret.</source>
        <translation>Me ajude a me aprofundar neste assunto e a dar este primeiro passo: diga o que realmente importa para mim e depois proponha um plano curto e concreto.</translation>
    </message>
</context>
<context>
    <name>ContentBanner</name>
    <message>
        <source>Un autre programme écrit encore ton fichier de sujets.</source>
        <translation>Outro programa ainda está gravando seu arquivo de assuntos.</translation>
    </message>
    <message>
        <source>Je le lirai dès qu’il aura fini. D’ici là, ta liste attend et je n’y écris rien.</source>
        <translation>Vou lê-lo assim que ele terminar. Até lá, sua lista espera e não gravo nada nele.</translation>
    </message>
    <message>
        <source>Ton fichier de sujets contient des champs que je ne sais pas garder.</source>
        <translation>Seu arquivo de assuntos contém campos que não sei manter.</translation>
    </message>
    <message>
        <source>Une autre version de Pelko les a sans doute écrits. J’ai gardé le fichier entier à part, sans y toucher&#xa0;: %1. Tes prochains changements seront enregistrés sans eux.</source>
        <translation>Provavelmente outra versão do Pelko os escreveu. Guardei o arquivo inteiro à parte, sem mexer nele: %1. Suas próximas alterações serão salvas sem eles.</translation>
    </message>
    <message>
        <source>Je n’avais rien à y écrire&#xa0;: j’ai gardé sa version à part, sans y toucher&#xa0;: %1. Ta liste reste telle que tu la vois. Rien n’est perdu.</source>
        <translation>Eu não tinha nada para gravar nele: guardei a versão dele à parte, sem mexer: %1. Sua lista fica como você a vê. Nada se perde.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu a laissé une autre version de tes sujets.</source>
        <translation>Um salvamento interrompido deixou outra versão dos seus assuntos.</translation>
    </message>
    <message>
        <source>Je l’ai gardée à part, sans y toucher&#xa0;: %1. Ta liste est celle du dernier enregistrement complet.</source>
        <translation>Guardei-a à parte, sem mexer: %1. Sua lista é a do último salvamento completo.</translation>
    </message>
    <message>
        <source>Ton fichier de sujets avait disparu.</source>
        <translation>Seu arquivo de assuntos tinha sumido.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>J’ai fusionné ta liste avec une autre version.</source>
        <translation>Juntei sua lista com outra versão.</translation>
    </message>
    <message>
        <source>Changé des deux côtés, j’ai gardé le changement le plus récent&#xa0;: %1.</source>
        <translation>Alterado dos dois lados; mantive a alteração mais recente: %1.</translation>
    </message>
    <message>
        <source>Un autre programme l’a supprimé&#xa0;: je l’ai réécrit depuis ta liste&#xa0;: %1. Rien n’est perdu.</source>
        <translation>Outro programa o apagou: eu o escrevi de novo a partir da sua lista: %1. Nada se perdeu.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu en avait laissé une version complète&#xa0;: je l’ai remise à sa place&#xa0;: %1.</source>
        <translation>Um salvamento interrompido tinha deixado uma versão completa: coloquei-a de volta no lugar: %1.</translation>
    </message>
    <message>
        <source>Je n’arrive pas à enregistrer tes sujets.</source>
        <translation>Não consigo salvar seus assuntos.</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Abrir a pasta</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Ton fichier de sujets était illisible.</source>
        <translation>Seu arquivo de assuntos estava ilegível.</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Aperçu du jugement v2</source>
        <translation>Prévia do julgamento v2</translation>
    </message>
    <message>
        <source>10 sujets du banc d’essai, jugés par la dernière consigne. Tes vrais sujets ne sont pas touchés.</source>
        <translation>10 assuntos do banco de testes, julgados pela última instrução. Seus assuntos reais não são tocados.</translation>
    </message>
    <message>
        <source>Données d’exemple</source>
        <translation>Dados de exemplo</translation>
    </message>
    <message>
        <source>Un historique fictif pour voir le Bilan et les réflexes. Tes vrais sujets ne sont pas touchés.</source>
        <translation>Um histórico fictício para ver o Balanço e os reflexos. Seus assuntos reais não são tocados.</translation>
    </message>
    <message>
        <source>Revenir à mes sujets</source>
        <translation>Voltar para os meus assuntos</translation>
    </message>
    <message>
        <source>Je n’ai pas pu fouiller.</source>
        <translation>Não consegui pesquisar.</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté.</source>
        <translation>%1 não está mais conectado.</translation>
    </message>
    <message>
        <source>Je n’envoie rien à une autre IA sans ton accord.</source>
        <translation>Não envio nada para outra IA sem o seu ok.</translation>
    </message>
    <message>
        <source>Fouiller avec %1 cette fois</source>
        <translation>Pesquisar com %1 desta vez</translation>
    </message>
    <message>
        <source>Me reconnecter</source>
        <translation>Me conectar de novo</translation>
    </message>
    <message>
        <source>La fouille de %1 n’a pas eu lieu.</source>
        <translation>A pesquisa de %1 não aconteceu.</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Pesquisar agora</translation>
    </message>
    <message>
        <source>Ton fichier de sujets a été changé par un autre programme.</source>
        <translation>Outro programa mudou seu arquivo de assuntos.</translation>
    </message>
    <message>
        <source>%1. Le dernier fichier enregistré reste intact&#xa0;: %2. Je réessaie à chaque changement.</source>
        <translation>%1. O último arquivo salvo continua intacto: %2. Tento de novo a cada mudança.</translation>
    </message>
    <message>
        <source>J’avais des changements à y écrire&#xa0;: j’ai gardé sa version à part, sans y toucher&#xa0;: %1. Rien n’est perdu.</source>
        <translation>Eu tinha mudanças para gravar: deixei a versão dele de lado, sem mexer: %1. Nada se perdeu.</translation>
    </message>
    <message>
        <source>Je l’ai mis de côté sans y toucher&#xa0;: %1. Je suis reparti d’une liste vide.</source>
        <translation>Deixei ele de lado sem mexer: %1. Recomecei com uma lista vazia.</translation>
    </message>
    <message>
        <source>Ton ordi était éteint ou en veille. Je peux la lancer maintenant&#xa0;: quelques minutes.</source>
        <translation>Seu computador estava desligado ou em repouso. Posso fazer agora: alguns minutos.</translation>
    </message>
</context>
<context>
    <name>Correction</name>
    <message>
        <source>trop général</source>
        <translation>genérico demais</translation>
    </message>
    <message>
        <source>déjà vu</source>
        <translation>já vi</translation>
    </message>
    <message>
        <source>hors de mon domaine</source>
        <translation>fora da minha área</translation>
    </message>
    <message>
        <source>plus important que ça</source>
        <translation>mais importante do que isso</translation>
    </message>
    <message>
        <source>pas fiable</source>
        <translation>pouco confiável</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>dans %1 min</source>
        <translation>em %1 min</translation>
    </message>
    <message>
        <source>aujourd’hui, dans %1 h</source>
        <translation>hoje, em %1 h</translation>
    </message>
    <message>
        <source>demain</source>
        <translation>amanhã</translation>
    </message>
    <message>
        <source>après-demain</source>
        <translation>depois de amanhã</translation>
    </message>
    <message>
        <source>à %1</source>
        <translation>às %1</translation>
    </message>
    <message>
        <source>hier</source>
        <translation>ontem</translation>
    </message>
    <message>
        <source>le %1</source>
        <translation>em %1</translation>
    </message>
    <message numerus="yes">
        <source>dans %n jours</source>
        <translation>
            <numerusform>em %n dia</numerusform>
            <numerusform>em %n dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Développeur mobile</source>
        <translation>Desenvolvedor mobile</translation>
    </message>
    <message>
        <source>Développeur web</source>
        <translation>Desenvolvedor web</translation>
    </message>
    <message>
        <source>Développeur Python</source>
        <translation>Desenvolvedor Python</translation>
    </message>
    <message>
        <source>Designer produit</source>
        <translation>Designer de produto</translation>
    </message>
    <message>
        <source>Développeur</source>
        <translation>Desenvolvedor</translation>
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
        <translation>Agentes de IA</translation>
    </message>
    <message>
        <source>IA pour le design</source>
        <translation>IA para design</translation>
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
        <translation>%1 feitas de %2 esta semana</translation>
    </message>
    <message>
        <source>Je fouille pour compléter ta semaine…</source>
        <translation>Estou pesquisando para completar sua semana…</translation>
    </message>
    <message>
        <source>Il te reste %1. Les nouveaux sujets arrivent dans À trier dans quelques minutes&#xa0;: tu les gardes, ils viennent ici.</source>
        <translation>Faltam %1. Os novos assuntos chegam em A triar em alguns minutos: se você guardar, eles vêm para cá.</translation>
    </message>
</context>
<context>
    <name>EngineAgent</name>
    <message>
        <source>réponse du moteur illisible</source>
        <translation>resposta do motor ilegível</translation>
    </message>
    <message>
        <source>erreur de l’agent</source>
        <translation>erro do agente</translation>
    </message>
    <message>
        <source>Avec ton abonnement Claude</source>
        <translation>Com a sua assinatura do Claude</translation>
    </message>
    <message>
        <source>Avec ton compte ChatGPT</source>
        <translation>Com a sua conta do ChatGPT</translation>
    </message>
    <message>
        <source>%1 est introuvable sur ton ordi.</source>
        <translation>Não encontrei %1 no seu computador.</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté.</source>
        <translation>%1 não está mais conectado.</translation>
    </message>
    <message>
        <source>L’IA s’est arrêtée (code %1).</source>
        <translation>A IA parou (código %1).</translation>
    </message>
    <message>
        <source>%1 n’a pas répondu à temps.</source>
        <translation>%1 não respondeu a tempo.</translation>
    </message>
    <message>
        <source>Réponse du moteur illisible</source>
        <translation>Resposta do motor ilegível</translation>
    </message>
    <message>
        <source>réponse du moteur trop longue (plus de %1 Mo)&#xa0;: je l’ai arrêté</source>
        <translation>resposta do motor longa demais (mais de %1 MB): eu parei</translation>
    </message>
    <message>
        <source>Fichier temporaire impossible à écrire&#xa0;: %1</source>
        <translation>Não foi possível gravar o arquivo temporário: %1</translation>
    </message>
    <message>
        <source>Impossible de lancer l’IA&#xa0;: %1</source>
        <translation>Não foi possível iniciar a IA: %1</translation>
    </message>
</context>
<context>
    <name>FeedUpdateFramework</name>
    <message>
        <source>le flux de mises à jour n’est pas un objet JSON</source>
        <translation>o feed de atualizações não é um objeto JSON</translation>
    </message>
    <message>
        <source>le flux de mises à jour ne donne pas de version lisible</source>
        <translation>o feed de atualizações não traz uma versão legível</translation>
    </message>
    <message>
        <source>le flux de mises à jour ne donne pas de page web de téléchargement</source>
        <translation>o feed de atualizações não traz uma página web de download</translation>
    </message>
    <message>
        <source>les notes de version du flux ne sont pas du texte</source>
        <translation>as notas de versão do feed não são texto</translation>
    </message>
    <message>
        <source>le module de mises à jour n’a pas de pilote</source>
        <translation>o módulo de atualizações não tem driver</translation>
    </message>
    <message>
        <source>aucun flux de mises à jour n’est configuré</source>
        <translation>nenhum feed de atualizações está configurado</translation>
    </message>
    <message>
        <source>le flux de mises à jour n’a pas pu être lu (%1)</source>
        <translation>não foi possível ler o feed de atualizações (%1)</translation>
    </message>
    <message>
        <source>le flux de mises à jour est trop long</source>
        <translation>o feed de atualizações é longo demais</translation>
    </message>
    <message>
        <source>la page de téléchargement n’a pas pu s’ouvrir</source>
        <translation>não foi possível abrir a página de download</translation>
    </message>
    <message>
        <source>la version de ce pelko est inconnue</source>
        <translation>a versão deste pelko é desconhecida</translation>
    </message>
</context>
<context>
    <name>FeedbackMail</name>
    <message>
        <source>Un problème</source>
        <translation>Um problema</translation>
    </message>
    <message>
        <source>Une idée</source>
        <translation>Uma ideia</translation>
    </message>
    <message>
        <source>Un sujet mal noté</source>
        <translation>Um assunto mal avaliado</translation>
    </message>
    <message>
        <source>Ce que tu faisais, ce qui s’est passé, ce que tu attendais.</source>
        <translation>O que você estava fazendo, o que aconteceu, o que você esperava.</translation>
    </message>
    <message>
        <source>Ce qui te manque, ou ce qui serait mieux autrement.</source>
        <translation>O que está faltando, ou o que seria melhor de outro jeito.</translation>
    </message>
    <message>
        <source>Le sujet, la note qu’il a eue, celle qu’il méritait, et pourquoi.</source>
        <translation>O assunto, a nota que ele recebeu, a que merecia, e por quê.</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Disque</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Pasta</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Ta stack</source>
        <translation>Sua stack</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugestão</translation>
    </message>
    <message>
        <source>Ta liste</source>
        <translation>Sua lista</translation>
    </message>
    <message>
        <source>En surface</source>
        <translation>Na superfície</translation>
    </message>
</context>
<context>
    <name>GroundStep</name>
    <message>
        <source>Retirer %1</source>
        <translation>Remover %1</translation>
    </message>
</context>
<context>
    <name>InboxKeys</name>
    <message>
        <source>Sujet précédent, suivant</source>
        <translation>Assunto anterior, seguinte</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>Guardar no programa</translation>
    </message>
    <message>
        <source>Plus tard (réserve)</source>
        <translation>Mais tarde (reserva)</translation>
    </message>
    <message>
        <source>Pas pour moi</source>
        <translation>Não é pra mim</translation>
    </message>
    <message>
        <source>Agrandir la carte pour lire</source>
        <translation>Ampliar o cartão para ler</translation>
    </message>
    <message>
        <source>Réduire la carte</source>
        <translation>Reduzir o cartão</translation>
    </message>
    <message>
        <source>%1 ou %2 pour réduire · après une décision, le sujet suivant s’affiche</source>
        <translation>%1 ou %2 para reduzir · depois de uma decisão, aparece o próximo assunto</translation>
    </message>
    <message>
        <source>%1 pour naviguer · %2 pour agrandir · %3 pour annuler</source>
        <translation>%1 para navegar · %2 para ampliar · %3 para desfazer</translation>
    </message>
</context>
<context>
    <name>Insights</name>
    <message>
        <source>par rapport à la période d’avant</source>
        <translation>em relação ao período anterior</translation>
    </message>
    <message>
        <source>Taux d’adoption</source>
        <translation>Taxa de adoção</translation>
    </message>
    <message>
        <source>tu gardes mieux ce que je remonte</source>
        <translation>você guarda mais do que eu trago</translation>
    </message>
    <message>
        <source>Pépites</source>
        <translation>Pérolas</translation>
    </message>
    <message>
        <source>plus que la période d’avant</source>
        <translation>mais do que o período anterior</translation>
    </message>
    <message>
        <source>sujets qui valaient le coup</source>
        <translation>assuntos que valeram a pena</translation>
    </message>
    <message>
        <source>Temps par sujet</source>
        <translation>Tempo por assunto</translation>
    </message>
    <message>
        <source>tu vas plus droit au but</source>
        <translation>você vai mais direto ao ponto</translation>
    </message>
    <message>
        <source>peut-être trop loin de tes domaines</source>
        <translation>talvez longe demais das suas áreas</translation>
    </message>
    <message>
        <source>Ta réserve</source>
        <translation>Sua reserva</translation>
    </message>
    <message>
        <source>sujets qui dorment depuis 3 semaines</source>
        <translation>assuntos parados há 3 semanas</translation>
    </message>
    <message>
        <source>gardé au programme, rien de fait</source>
        <translation>guardado no programa, nada feito</translation>
    </message>
    <message>
        <source>Bof</source>
        <translation>Meh</translation>
    </message>
    <message>
        <source>sujets faits qui ne valaient pas le coup</source>
        <translation>assuntos feitos que não valeram a pena</translation>
    </message>
    <message>
        <source>semaine du %1</source>
        <translation>semana de %1</translation>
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
        <translation>Mês</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>Ano</translation>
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
        <translation>Espaço</translation>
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
        <translation>Próximo</translation>
    </message>
</context>
<context>
    <name>NextSearchPanel</name>
    <message>
        <source> · je fouille Ton territoire, puis j’étudie ce que tu m’as confié.</source>
        <translation> · pesquiso no Seu território e depois estudo o que você me confiou.</translation>
    </message>
    <message>
        <source>Étudier maintenant&#xa0;: la pré-étude prend environ 2 min par sujet.</source>
        <translation>Estudar agora: o pré-estudo leva uns 2 min por assunto.</translation>
    </message>
    <message>
        <source>«&#xa0;Fouiller maintenant&#xa0;» lance la fouille sans attendre.</source>
        <translation>“Pesquisar agora” inicia a pesquisa sem esperar.</translation>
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
        <translation>Desfeito: “%1” volta a ser avaliado como “%2”.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» n’est plus jugé.</source>
        <translation>Desfeito: “%1” não tem mais avaliação.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: ta note de «&#xa0;%1&#xa0;» revient à %2.</source>
        <translation>Desfeito: sua nota de “%1” volta a %2.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: ta note de «&#xa0;%1&#xa0;» est retirée.</source>
        <translation>Desfeito: sua nota de “%1” foi retirada.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» revient.</source>
        <translation>Desfeito: “%1” voltou.</translation>
    </message>
    <message>
        <source>Tu es sur «&#xa0;%1&#xa0;».</source>
        <translation>Você está em “%1”.</translation>
    </message>
</context>
<context>
    <name>PanelStatus</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; en attente d’étude</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; aguardando estudo</translation>
    </message>
    <message>
        <source>Je fouille · %1</source>
        <translation>Pesquisando · %1</translation>
    </message>
    <message>
        <source>Tout est trié</source>
        <translation>Tudo triado</translation>
    </message>
    <message>
        <source>prochaine fouille %1</source>
        <translation>próxima pesquisa %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n assunto a triar</numerusform>
            <numerusform>%n assuntos a triar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PelkoWidget</name>
    <message>
        <source>à trier</source>
        <translation>a triar</translation>
    </message>
    <message>
        <source>à lire</source>
        <translation>a ler</translation>
    </message>
    <message>
        <source>à remplir</source>
        <translation>a preencher</translation>
    </message>
    <message>
        <source>Semaine remplie</source>
        <translation>Semana cheia</translation>
    </message>
    <message>
        <source>Tout est trié</source>
        <translation>Tudo triado</translation>
    </message>
    <message>
        <source>%1 à trier</source>
        <translation>%1 a triar</translation>
    </message>
    <message>
        <source>%1 au programme</source>
        <translation>%1 no programa</translation>
    </message>
    <message>
        <source>Programme fini</source>
        <translation>Programa concluído</translation>
    </message>
    <message>
        <source>Semaine remplie ✓</source>
        <translation>Semana cheia ✓</translation>
    </message>
    <message>
        <source>Tes %1 sont faites. Je dors jusqu’à la prochaine fouille.</source>
        <translation>Suas %1 estão feitas. Vou dormir até a próxima pesquisa.</translation>
    </message>
    <message>
        <source>Il te reste %1 cette semaine. </source>
        <translation>Faltam %1 esta semana. </translation>
    </message>
    <message>
        <source>Compléter ma semaine ›</source>
        <translation>Completar minha semana ›</translation>
    </message>
    <message>
        <source>Rien en attente, rien au programme. Je dors jusqu’à la prochaine fouille.</source>
        <translation>Nada esperando, nada no programa. Vou dormir até a próxima pesquisa.</translation>
    </message>
    <message numerus="yes">
        <source>sujets faits</source>
        <translation>
            <numerusform>assunto feito</numerusform>
            <numerusform>assuntos feitos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>de ta semaine</source>
        <translation>da sua semana</translation>
    </message>
    <message>
        <source>aujourd’hui %1</source>
        <translation>hoje %1</translation>
    </message>
    <message>
        <source>demain %1</source>
        <translation>amanhã %1</translation>
    </message>
    <message>
        <source>Fouille en cours</source>
        <translation>Pesquisando</translation>
    </message>
    <message>
        <source>Fouille %1</source>
        <translation>Pesquisa %1</translation>
    </message>
    <message>
        <source>Ta semaine</source>
        <translation>Sua semana</translation>
    </message>
    <message>
        <source>Programme fini.</source>
        <translation>Programa concluído.</translation>
    </message>
    <message>
        <source>Compléter ›</source>
        <translation>Completar ›</translation>
    </message>
    <message>
        <source>Je dors jusqu’à la prochaine fouille.</source>
        <translation>Vou dormir até a próxima pesquisa.</translation>
    </message>
    <message>
        <source>À lire ensuite</source>
        <translation>Para ler depois</translation>
    </message>
    <message>
        <source>Petit</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Fermer le widget</source>
        <translation>Fechar o widget</translation>
    </message>
    <message>
        <source>Widget pelko</source>
        <translation>Widget do pelko</translation>
    </message>
    <message>
        <source>Trier tes sujets dans pelko</source>
        <translation>Triar seus assuntos no pelko</translation>
    </message>
    <message>
        <source>Compléter ta semaine dans pelko</source>
        <translation>Completar sua semana no pelko</translation>
    </message>
    <message>
        <source>Ouvrir ton programme dans pelko</source>
        <translation>Abrir seu programa no pelko</translation>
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
        <translation>Leio o título, a descrição, os capítulos e os links citados, não o vídeo em si.</translation>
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
        <translation>Ideia</translation>
    </message>
    <message>
        <source>ajouté </source>
        <translation>adicionado </translation>
    </message>
    <message>
        <source>ne se lit pas sans compte&#xa0;: je cherche le sujet ailleurs à partir de ton pourquoi.</source>
        <translation>não dá para ler sem conta: procuro o assunto em outro lugar a partir do seu porquê.</translation>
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
        <translation>ADIADO %1×</translation>
    </message>
</context>
<context>
    <name>Pipeline</name>
    <message>
        <source>Consigne du moteur absente de l’app.</source>
        <translation>Instrução do motor ausente no app.</translation>
    </message>
    <message>
        <source>réponse du moteur illisible</source>
        <translation>resposta do motor ilegível</translation>
    </message>
    <message>
        <source>Ouvrir le lien et décider s’il vaut une recherche de plus.</source>
        <translation>Abrir o link e decidir se vale mais uma pesquisa.</translation>
    </message>
    <message>
        <source>Je n’ai rien pu lire sur ce sujet&#xa0;: à creuser.</source>
        <translation>Não consegui ler nada sobre este assunto: vale investigar.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>À chaque fouille</source>
        <translation>A cada pesquisa</translation>
    </message>
    <message>
        <source>Seulement si urgent</source>
        <translation>Só se for urgente</translation>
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
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Terminal par défaut</source>
        <translation>Terminal padrão</translation>
    </message>
</context>
<context>
    <name>ProgramActions</name>
    <message>
        <source>Jugé «&#xa0;%1&#xa0;».</source>
        <translation>Avaliado como “%1”.</translation>
    </message>
    <message>
        <source>✓ Fait</source>
        <translation>✓ Feito</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>Adiar</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Mis de côté</source>
        <translation>Deixado de lado</translation>
    </message>
    <message>
        <source>Fait</source>
        <translation>Feito</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>Guardar no programa</translation>
    </message>
    <message>
        <source>Remettre à trier</source>
        <translation>Voltar para a triagem</translation>
    </message>
    <message>
        <source>Ça valait le coup&#xa0;?</source>
        <translation>Valeu a pena?</translation>
    </message>
    <message>
        <source>Fait.</source>
        <translation>Feito.</translation>
    </message>
    <message>
        <source>Reporté en réserve.</source>
        <translation>Adiado para a reserva.</translation>
    </message>
    <message>
        <source>Retiré du programme.</source>
        <translation>Removido do programa.</translation>
    </message>
    <message>
        <source>Gardé pour le programme.</source>
        <translation>Guardado para o programa.</translation>
    </message>
    <message>
        <source>Remis à trier.</source>
        <translation>De volta para triar.</translation>
    </message>
    <message>
        <source>Retiré de la réserve.</source>
        <translation>Removido da reserva.</translation>
    </message>
</context>
<context>
    <name>ProgramKeys</name>
    <message>
        <source>Fait</source>
        <translation>Feito</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>Adiar</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>Guardar no programa</translation>
    </message>
    <message>
        <source>Remettre à trier</source>
        <translation>Voltar para a triagem</translation>
    </message>
    <message>
        <source>Bof, Utile, Pépite</source>
        <translation>Meh, Útil, Pérola</translation>
    </message>
    <message>
        <source>Un écran plus haut, plus bas</source>
        <translation>Uma tela acima, abaixo</translation>
    </message>
    <message>
        <source>Premier, dernier sujet</source>
        <translation>Primeiro, último assunto</translation>
    </message>
    <message>
        <source>%1 ou %2 pour réduire · après une action, le sujet suivant s’affiche</source>
        <translation>%1 ou %2 para reduzir · depois de uma ação, aparece o próximo assunto</translation>
    </message>
</context>
<context>
    <name>ProjectEditor</name>
    <message>
        <source>Retirer</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Aucun dossier</source>
        <translation>Nenhuma pasta</translation>
    </message>
    <message>
        <source>Fouillé d’après sa description</source>
        <translation>Pesquisado a partir da descrição</translation>
    </message>
    <message>
        <source>Changer…</source>
        <translation>Trocar…</translation>
    </message>
    <message>
        <source>Choisir…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Changer de dossier</source>
        <translation>Trocar de pasta</translation>
    </message>
    <message>
        <source>Choisir un dossier</source>
        <translation>Escolher uma pasta</translation>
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
            <numerusform>%n dependência · enviada a cada pesquisa</numerusform>
            <numerusform>%n dependências · enviadas a cada pesquisa</numerusform>
        </translation>
    </message>
    <message>
        <source>Pas de fichier de dépendances ici&#xa0;: rien n’est lu, il fouille d’après la phrase.</source>
        <translation>Nenhum arquivo de dependências aqui: nada é lido, a pesquisa parte da frase.</translation>
    </message>
    <message>
        <source>Seul fichier lu&#xa0;: </source>
        <translation>Único arquivo lido: </translation>
    </message>
</context>
<context>
    <name>QuotaLine</name>
    <message>
        <source>Chaque fouille compte dans ton quota, comme une conversation. Par défaut, une par semaine, le lundi.</source>
        <translation>Cada pesquisa conta na sua cota, como uma conversa. Por padrão, uma por semana, na segunda-feira.</translation>
    </message>
</context>
<context>
    <name>RadiusZone</name>
    <message>
        <source>Chez toi</source>
        <translation>Em casa</translation>
    </message>
    <message>
        <source>Autour</source>
        <translation>Ao redor</translation>
    </message>
    <message>
        <source>Terres inconnues</source>
        <translation>Terras desconhecidas</translation>
    </message>
    <message>
        <source>SEULEMENT CHEZ TOI</source>
        <translation>SÓ NA SUA CASA</translation>
    </message>
    <message>
        <source>AUTOUR DE CHEZ TOI</source>
        <translation>AO REDOR DA SUA CASA</translation>
    </message>
    <message>
        <source>JUSQU’AUX TERRES INCONNUES</source>
        <translation>ATÉ AS TERRAS DESCONHECIDAS</translation>
    </message>
    <message>
        <source>Je ne regarde que tes dépendances et tes outils.</source>
        <translation>Só olho suas dependências e suas ferramentas.</translation>
    </message>
    <message>
        <source>Tes dépendances d’abord, puis les outils voisins et leurs alternatives.</source>
        <translation>Primeiro suas dependências, depois as ferramentas vizinhas e suas alternativas.</translation>
    </message>
    <message>
        <source>Tes dépendances, leurs voisins, et quelques découvertes hors de tes domaines.</source>
        <translation>Suas dependências, as vizinhas delas e algumas descobertas fora das suas áreas.</translation>
    </message>
</context>
<context>
    <name>Reflex</name>
    <message>
        <source>Les mises à jour de ta stack passent avant les nouveautés.</source>
        <translation>As atualizações da sua stack vêm antes das novidades.</translation>
    </message>
    <message>
        <source>tu en gardes %1 %, contre %2 % pour le reste</source>
        <translation>você guarda %1 % delas, contra %2 % do resto</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ reserva</translation>
    </message>
    <message>
        <source>Les sujets longs attendent un créneau libre.</source>
        <translation>Os assuntos longos esperam uma brecha livre.</translation>
    </message>
    <message>
        <source>%1 t’intéresse peu en ce moment.</source>
        <translation>%1 te interessa pouco no momento.</translation>
    </message>
    <message>
        <source>Les sujets sur %1</source>
        <translation>Os assuntos sobre %1</translation>
    </message>
    <message>
        <source>Les sujets de %1</source>
        <translation>Os assuntos de %1</translation>
    </message>
    <message>
        <source>%1 valent plus pour toi que je ne le pensais.</source>
        <translation>%1 valem mais para você do que eu pensava.</translation>
    </message>
    <message>
        <source>%1 valent moins pour toi que je ne le pensais.</source>
        <translation>%1 valem menos para você do que eu pensava.</translation>
    </message>
    <message>
        <source>Ce qui remonte</source>
        <translation>O que sobe</translation>
    </message>
    <message>
        <source>Ce qui descend</source>
        <translation>O que desce</translation>
    </message>
    <message>
        <source>Ce qui attend</source>
        <translation>O que espera</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets d’une heure ou plus remis à plus tard sur %1</source>
        <translation>
            <numerusform>%n assunto de uma hora ou mais adiado de %1</numerusform>
            <numerusform>%n assuntos de uma hora ou mais adiados de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets écartés sur %1</source>
        <translation>
            <numerusform>%n assunto descartado de %1</numerusform>
            <numerusform>%n assuntos descartados de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n corrections, +%1 en moyenne</source>
        <translation>
            <numerusform>%n correção, +%1 em média</numerusform>
            <numerusform>%n correções, +%1 em média</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n corrections, −%1 en moyenne</source>
        <translation>
            <numerusform>%n correção, −%1 em média</numerusform>
            <numerusform>%n correções, −%1 em média</numerusform>
        </translation>
    </message>
    <message>
        <source>Les sujets «&#xa0;%1&#xa0;» sont souvent écartés.</source>
        <translation>Os assuntos “%1” costumam ser descartados.</translation>
    </message>
    <message>
        <source>%1 «&#xa0;Pas pour moi&#xa0;» sur %2</source>
        <translation>%1 “Não é pra mim” de %2</translation>
    </message>
    <message>
        <source>Les sujets de type «&#xa0;%1&#xa0;»</source>
        <translation>Os assuntos do tipo “%1”</translation>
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
        <translation>O que o seu radar te trouxe</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Balanço</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n adoptés sur %1</source>
        <translation>
            <numerusform>%n adotado de %1</numerusform>
            <numerusform>%n adotados de %1</numerusform>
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
        <translation>Nota 10 de 10, pérola</translation>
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
        <translation>Sem nota: nada pôde ser lido</translation>
    </message>
</context>
<context>
    <name>ScreenRegistry</name>
    <message>
        <source>Réglages</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Calibrage</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Prochaine fouille</source>
        <translation>Próxima pesquisa</translation>
    </message>
</context>
<context>
    <name>SearchEngine</name>
    <message>
        <source>Erreur inattendue.</source>
        <translation>Erro inesperado.</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté. Ouvre pelko pour te reconnecter.</source>
        <translation>%1 não está mais conectado. Abra o pelko para se conectar de novo.</translation>
    </message>
    <message>
        <source>Tes sujets</source>
        <translation>Seus assuntos</translation>
    </message>
    <message>
        <source>Tes sites</source>
        <translation>Seus sites</translation>
    </message>
    <message>
        <source>Lecture et tri</source>
        <translation>Leitura e triagem</translation>
    </message>
    <message>
        <source>Tes captures</source>
        <translation>Suas capturas</translation>
    </message>
    <message>
        <source>Fouille arrêtée&#xa0;: </source>
        <translation>Pesquisa interrompida: </translation>
    </message>
    <message>
        <source>Tes sujets&#xa0;: </source>
        <translation>Seus assuntos: </translation>
    </message>
    <message>
        <source>Tes sites&#xa0;: </source>
        <translation>Seus sites: </translation>
    </message>
    <message>
        <source>Recherche des pages illisibles&#xa0;: </source>
        <translation>Buscando páginas ilegíveis: </translation>
    </message>
    <message>
        <source>Lecture et tri&#xa0;: </source>
        <translation>Leitura e triagem: </translation>
    </message>
    <message>
        <source>Rien à fouiller&#xa0;: ajoute un dossier de projet ou un sujet dans Ton territoire.</source>
        <translation>Nada para pesquisar: adicione uma pasta de projeto ou um assunto no Seu território.</translation>
    </message>
</context>
<context>
    <name>SearchResults</name>
    <message>
        <source>En attente d’étude</source>
        <translation>Aguardando estudo</translation>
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
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Aucun sujet</source>
        <translation>Nenhum assunto</translation>
    </message>
    <message>
        <source>Fouille du %1</source>
        <translation>Pesquisa de %1</translation>
    </message>
    <message>
        <source>Fouille en cours · %1</source>
        <translation>Pesquisa em andamento · %1</translation>
    </message>
    <message>
        <source>Première fouille à venir</source>
        <translation>Primeira pesquisa a caminho</translation>
    </message>
    <message>
        <source>Tous les sujets de la fouille sont triés</source>
        <translation>Todos os assuntos da pesquisa foram triados</translation>
    </message>
    <message>
        <source>Environ %1 de tri · %2 de lecture</source>
        <translation>Cerca de %1 de triagem · %2 de leitura</translation>
    </message>
    <message>
        <source>Cette semaine</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Rempli à %1 % de tes %2</source>
        <translation>%1 % das suas %2 preenchido</translation>
    </message>
    <message>
        <source>Ce que tu as mis de côté</source>
        <translation>O que você deixou de lado</translation>
    </message>
    <message>
        <source>Tout ce que tu as fait</source>
        <translation>Tudo o que você fez</translation>
    </message>
    <message>
        <source>Là où le pelko a le droit de fouiner, et comment</source>
        <translation>Onde o pelko pode bisbilhotar, e como</translation>
    </message>
    <message>
        <source>Tes changements comptent dès la prochaine fouille · %1</source>
        <translation>Suas mudanças valem a partir da próxima pesquisa · %1</translation>
    </message>
    <message>
        <source>Ce que ta veille t’a apporté</source>
        <translation>O que o seu radar te trouxe</translation>
    </message>
    <message>
        <source>suivant ›</source>
        <translation>próximo ›</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets au programme</source>
        <translation>
            <numerusform>%n assunto no programa</numerusform>
            <numerusform>%n assuntos no programa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets</source>
        <translation>
            <numerusform>%n assunto</numerusform>
            <numerusform>%n assuntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n assunto a triar</numerusform>
            <numerusform>%n assuntos a triar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n adoptés sur %1</source>
        <translation>
            <numerusform>%n adotado de %1</numerusform>
            <numerusform>%n adotados de %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SectionSwitch</name>
    <message>
        <source>Je fouille pour toi…</source>
        <translation>Estou pesquisando para você…</translation>
    </message>
    <message>
        <source>Pile vide.</source>
        <translation>Pilha vazia.</translation>
    </message>
    <message>
        <source>Tout est trié. Prochaine fouille %1.</source>
        <translation>Tudo triado. Próxima pesquisa %1.</translation>
    </message>
    <message>
        <source>Voir le programme</source>
        <translation>Ver o programa</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Pesquisar agora</translation>
    </message>
    <message>
        <source>Programme fini, il te reste %1.</source>
        <translation>Programa concluído, faltam %1.</translation>
    </message>
    <message>
        <source>Tout ce que tu as gardé est fait. Je peux fouiller maintenant pour remplir le reste de ta semaine, sans attendre %1.</source>
        <translation>Tudo o que você guardou está feito. Posso pesquisar agora para preencher o resto da sua semana, sem esperar %1.</translation>
    </message>
    <message>
        <source>Voir la réserve</source>
        <translation>Ver a reserva</translation>
    </message>
    <message>
        <source>Ton programme est vide.</source>
        <translation>Seu programa está vazio.</translation>
    </message>
    <message>
        <source>Ce que tu gardes au tri arrive ici, rangé par urgence et par note.</source>
        <translation>O que você guarda na triagem chega aqui, ordenado por urgência e nota.</translation>
    </message>
    <message>
        <source>Aller trier</source>
        <translation>Ir triar</translation>
    </message>
    <message>
        <source>Rien en réserve.</source>
        <translation>Nada na reserva.</translation>
    </message>
    <message>
        <source>Ta bibliothèque est vide.</source>
        <translation>Sua biblioteca está vazia.</translation>
    </message>
    <message>
        <source>Les sujets que tu termines dans ton programme viennent s’y ranger.</source>
        <translation>Os assuntos que você conclui no programa são guardados aqui.</translation>
    </message>
    <message>
        <source>Ta liste repart de zéro.</source>
        <translation>Sua lista recomeça do zero.</translation>
    </message>
    <message>
        <source>Tes anciens sujets sont dans le fichier mis de côté, intacts. Prochaine fouille %1.</source>
        <translation>Seus assuntos antigos estão no arquivo separado, intactos. Próxima pesquisa %1.</translation>
    </message>
    <message>
        <source>Les nouveaux sujets arrivent dans quelques minutes. Tu peux continuer ailleurs&#xa0;: je te préviens.</source>
        <translation>Os novos assuntos chegam em alguns minutos. Pode continuar em outra coisa: eu te aviso.</translation>
    </message>
    <message>
        <source>Les sujets mis de côté avec «&#xa0;Plus tard&#xa0;» t’attendent ici. Je te les ressors quand ils bougent.</source>
        <translation>Os assuntos deixados de lado com “Mais tarde” esperam por você aqui. Eu trago de volta quando eles se mexem.</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Apparence</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Veille</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Lancement</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
</context>
<context>
    <name>Shortcut</name>
    <message>
        <source>Espace</source>
        <translation>Espaço</translation>
    </message>
</context>
<context>
    <name>ShortcutsSheet</name>
    <message>
        <source>Partout</source>
        <translation>Em qualquer lugar</translation>
    </message>
    <message>
        <source>À trier</source>
        <translation>A triar</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Lancer dans %1 ou approfondir avec %2</source>
        <translation>Abrir no %1 ou aprofundar com %2</translation>
    </message>
    <message>
        <source>Réserve et Bibliothèque</source>
        <translation>Reserva e Biblioteca</translation>
    </message>
</context>
<context>
    <name>SourceList</name>
    <message>
        <source>Sources</source>
        <translation>Fontes</translation>
    </message>
</context>
<context>
    <name>StartRefusal</name>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Pelko ne démarre pas&#xa0;: son dossier de données est inutilisable</source>
        <translation>O Pelko não inicia: sua pasta de dados está inutilizável</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2. Pelko y garde tes sujets et doit pouvoir y écrire. Corrige-le, puis relance Pelko.</source>
        <translation>%1: %2. O Pelko guarda seus assuntos ali e precisa poder escrever nela. Corrija isso e abra o Pelko de novo.</translation>
    </message>
    <message>
        <source>Un fichier occupe la place de ce dossier</source>
        <translation>Um arquivo ocupa o lugar desta pasta</translation>
    </message>
    <message>
        <source>Pelko ne démarre pas&#xa0;: son dossier n’est pas protégé</source>
        <translation>O Pelko não inicia: a pasta dele não está protegida</translation>
    </message>
    <message>
        <source>D’autres comptes de cet ordinateur peuvent écrire dans le dossier de données de Pelko (%1)&#xa0;: ils pourraient modifier tes sujets ou empêcher Pelko de démarrer. Réserve ce dossier à ton compte (chmod 700 «&#xa0;%1&#xa0;»), puis relance Pelko.</source>
        <translation>Outras contas deste computador podem gravar na pasta de dados do Pelko (%1): elas poderiam alterar seus tópicos ou impedir o Pelko de iniciar. Reserve esta pasta para a sua conta (chmod 700 “%1”) e inicie o Pelko de novo.</translation>
    </message>
    <message>
        <source>Pelko tourne déjà</source>
        <translation>O Pelko já está aberto</translation>
    </message>
    <message>
        <source>Un autre Pelko se sert déjà de ton dossier de données (%1), mais il ne répond pas. Attends qu’il ait fini de démarrer, ou ferme-le, puis relance Pelko.</source>
        <translation>Outro Pelko já está usando sua pasta de dados (%1), mas não responde. Espere ele terminar de iniciar, ou feche-o, e abra o Pelko de novo.</translation>
    </message>
</context>
<context>
    <name>TerminalLauncher</name>
    <message>
        <source>le terminal choisi est introuvable.</source>
        <translation>o terminal escolhido não foi encontrado.</translation>
    </message>
    <message>
        <source>le dossier du projet est introuvable.</source>
        <translation>a pasta do projeto não foi encontrada.</translation>
    </message>
    <message>
        <source>Le Terminal n’a pas pu être ouvert&#xa0;: %1</source>
        <translation>Não foi possível abrir o Terminal: %1</translation>
    </message>
</context>
<context>
    <name>TerritoryEdits</name>
    <message>
        <source>un projet</source>
        <translation>um projeto</translation>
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
        <translation>Muito relevante</translation>
    </message>
    <message>
        <source>Pertinent</source>
        <translation>Relevante</translation>
    </message>
    <message>
        <source>À connaître</source>
        <translation>Bom saber</translation>
    </message>
    <message>
        <source>À creuser</source>
        <translation>Vale investigar</translation>
    </message>
    <message>
        <source>Urgent</source>
        <comment>plural</comment>
        <translation>Urgente</translation>
    </message>
    <message>
        <source>Très pertinents</source>
        <translation>Muito relevantes</translation>
    </message>
    <message>
        <source>Pertinents</source>
        <translation>Relevantes</translation>
    </message>
    <message>
        <source>À connaître</source>
        <comment>plural</comment>
        <translation>Bom saber</translation>
    </message>
    <message>
        <source>À creuser</source>
        <comment>plural</comment>
        <translation>Vale investigar</translation>
    </message>
</context>
<context>
    <name>Topic</name>
    <message>
        <source>Sécurité</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>Changement cassant</source>
        <translation>Mudança incompatível</translation>
    </message>
    <message>
        <source>À migrer</source>
        <translation>A migrar</translation>
    </message>
    <message>
        <source>Amélioration</source>
        <translation>Melhoria</translation>
    </message>
    <message>
        <source>Nouvelle API</source>
        <translation>Nova API</translation>
    </message>
    <message>
        <source>Outillage</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Artigo</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Outil</source>
        <translation>Ferramenta</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Pacote</translation>
    </message>
    <message>
        <source>Produit</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Discussion</source>
        <translation>Discussão</translation>
    </message>
    <message>
        <source>Annonce</source>
        <translation>Anúncio</translation>
    </message>
    <message>
        <source>Avant le %1</source>
        <translation>Antes de %1</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgente</translation>
    </message>
    <message>
        <source>Publié le %1</source>
        <translation>Publicado em %1</translation>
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
        <translation>Não consigo ler seu arquivo de assuntos (erro do disco): não gravo por cima</translation>
    </message>
    <message>
        <source>Un autre programme écrit encore ton fichier de sujets&#xa0;: je n’écris pas par-dessus</source>
        <translation>Outro programa ainda está gravando seu arquivo de assuntos: não gravo por cima</translation>
    </message>
    <message>
        <source>Ton dossier de données a été remplacé pendant que je tournais (une copie, une restauration)&#xa0;: je n’y écris plus. Quitte et relance Pelko pour reprendre sur ce dossier</source>
        <translation>Sua pasta de dados foi substituída enquanto eu rodava (uma cópia, uma restauração): não gravo mais nela. Feche e abra o Pelko de novo para continuar com esta pasta</translation>
    </message>
    <message>
        <source>Le fichier %1 est en lecture seule</source>
        <translation>O arquivo %1 é somente leitura</translation>
    </message>
    <message>
        <source>Ton fichier de sujets est illisible et je n’ai pas pu le mettre de côté : je n’écris pas par-dessus</source>
        <translation>Seu arquivo de assuntos está ilegível e não consegui deixá-lo de lado: não escrevo por cima dele</translation>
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
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Pas pour moi</source>
        <translation>Não é pra mim</translation>
    </message>
    <message>
        <source>Gardé pour le programme.</source>
        <translation>Guardado para o programa.</translation>
    </message>
    <message>
        <source>Mis en réserve.</source>
        <translation>Posto na reserva.</translation>
    </message>
    <message>
        <source>Mis de côté.</source>
        <translation>Deixado de lado.</translation>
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
        <translation>%1. Se você sair agora, suas últimas alterações serão perdidas. Posso tentar de novo ou, como não consigo gravar nada ao lado do seu arquivo, guardar uma cópia dos seus assuntos em %2.</translation>
    </message>
    <message>
        <source>Tes derniers changements ne sont pas enregistrés.</source>
        <translation>Suas últimas alterações não estão salvas.</translation>
    </message>
    <message>
        <source>%1. Si tu quittes maintenant, tes derniers changements sont perdus. Je peux réessayer, ou garder une copie de tes sujets à côté de ton fichier, dans %2.</source>
        <translation>%1. Se você sair agora, suas últimas alterações serão perdidas. Posso tentar de novo ou guardar uma cópia dos seus tópicos ao lado do seu arquivo, em %2.</translation>
    </message>
    <message>
        <source>L’enregistrement n’a pas fini à temps</source>
        <translation>O salvamento não terminou a tempo</translation>
    </message>
    <message>
        <source>Je n’ai pas pu écrire la copie non plus&#xa0;: %1</source>
        <translation>Também não consegui gravar a cópia: %1</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Garder une copie</source>
        <translation>Guardar uma cópia</translation>
    </message>
    <message>
        <source>Quitter quand même</source>
        <translation>Sair mesmo assim</translation>
    </message>
</context>
<context>
    <name>WeekTile</name>
    <message>
        <source>Semaine remplie ✓</source>
        <translation>Semana cheia ✓</translation>
    </message>
    <message>
        <source>%1 au programme</source>
        <translation>%1 no programa</translation>
    </message>
    <message>
        <source>reste %1, tout au programme</source>
        <translation>faltam %1, tudo no programa</translation>
    </message>
    <message>
        <source>programme vide</source>
        <translation>programa vazio</translation>
    </message>
    <message>
        <source>Compléter ma semaine ›</source>
        <translation>Completar minha semana ›</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Ajouter un sujet, depuis n’importe quelle app</source>
        <translation>Adicionar um assunto, de qualquer app</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>Adicionar um assunto</translation>
    </message>
    <message>
        <source>Aller à une rubrique</source>
        <translation>Ir para uma seção</translation>
    </message>
    <message>
        <source>Passer du menu au contenu</source>
        <translation>Passar do menu para o conteúdo</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Pesquisar agora</translation>
    </message>
    <message>
        <source>Annuler le dernier tri</source>
        <translation>Desfazer a última triagem</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>%1  ou  %2</source>
        <translation>%1  ou  %2</translation>
    </message>
    <message>
        <source>Ces raccourcis</source>
        <translation>Estes atalhos</translation>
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
        <translation>Pérola</translation>
    </message>
</context>
<context>
    <name>pelko::app::MenuCommands</name>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Pesquisar agora</translation>
    </message>
    <message>
        <source>Rechercher des mises à jour…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Réglages…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Raccourcis clavier</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Envoyer un retour…</source>
        <translation>Enviar feedback…</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Annuler le tri</source>
        <translation>Desfazer a triagem</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Masquer la barre latérale</source>
        <translation>Ocultar a barra lateral</translation>
    </message>
    <message>
        <source>Afficher la barre latérale</source>
        <translation>Mostrar a barra lateral</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Aller</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Fouille</source>
        <translation>Pesquisa</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Ajuda</translation>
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
        <translation>sua stack</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Trier maintenant</source>
        <translation>Triar agora</translation>
    </message>
    <message>
        <source>Je n’ai pas pu fouiller</source>
        <translation>Não consegui pesquisar</translation>
    </message>
    <message>
        <source>Ton programme de la semaine</source>
        <translation>Seu programa da semana</translation>
    </message>
    <message numerus="yes">
        <source>et %n autres sujets à trier</source>
        <translation>
            <numerusform>e mais %n assunto a triar</numerusform>
            <numerusform>e mais %n assuntos a triar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n assunto a triar</numerusform>
            <numerusform>%n assuntos a triar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets t’attendent encore. Un créneau avant le week-end&#xa0;?</source>
        <translation>
            <numerusform>%n assunto ainda está esperando. Uma brecha antes do fim de semana?</numerusform>
            <numerusform>%n assuntos ainda estão esperando. Uma brecha antes do fim de semana?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::app::PelkoApplication</name>
    <message>
        <source>Ouvrir pelko</source>
        <translation>Abrir o pelko</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>Adicionar um assunto</translation>
    </message>
</context>
<context>
    <name>pelko::design::ComingSoon</name>
    <message>
        <source>Bientôt ici</source>
        <translation>Em breve aqui</translation>
    </message>
</context>
<context>
    <name>pelko::design::SourceBadge</name>
    <message>
        <source>Idée</source>
        <translation>Ideia</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Arquivo</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::AiStep</name>
    <message>
        <source>Je fouille le web pour toi.</source>
        <translation>Eu pesquiso na web para você.</translation>
    </message>
    <message>
        <source>Tu pourras toujours changer d’IA plus tard dans les Réglages.</source>
        <translation>Você sempre pode trocar de IA depois nas Configurações.</translation>
    </message>
    <message>
        <source>Je n’ai trouvé aucune IA sur ton ordi. Choisis celle qui va avec un compte que tu as déjà.</source>
        <translation>Não encontrei nenhuma IA no seu computador. Escolha a que combina com uma conta que você já tem.</translation>
    </message>
    <message>
        <source>Continuer avec %1</source>
        <translation>Continuar com %1</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Avec laquelle de tes IA&#xa0;? Je fouille avec ton compte, comme si tu lui parlais toi-même.</source>
        <translation>Com qual das suas IAs? Eu pesquiso com a sua conta, como se você mesmo falasse com ela.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::CalibrationSheet</name>
    <message>
        <source>Ton premier tri est fait</source>
        <translation>Sua primeira triagem está feita</translation>
    </message>
    <message>
        <source>PREMIER TRI</source>
        <translation>PRIMEIRA TRIAGEM</translation>
    </message>
    <message>
        <source>Ces sujets étaient…</source>
        <translation>Estes assuntos estavam…</translation>
    </message>
    <message>
        <source>C’est réglé</source>
        <translation>Tudo certo</translation>
    </message>
    <message>
        <source>CE QUE J’AI APPRIS</source>
        <translation>O QUE EU APRENDI</translation>
    </message>
    <message>
        <source>Tout se retouche dans Ton territoire&#xa0;: rayon et réflexes.</source>
        <translation>Tudo se ajusta no Seu território: raio e reflexos.</translation>
    </message>
    <message>
        <source>Rien de net encore&#xa0;: tes choix ne dessinent pas de règle. J’apprends à chaque tri, et tu verras mes réflexes dans Ton territoire.</source>
        <translation>Nada claro ainda: suas escolhas não formam uma regra. Aprendo a cada triagem, e você verá meus reflexos no Seu território.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::GroundStep</name>
    <message>
        <source>Je fouillerai pour un</source>
        <translation>Vou pesquisar para um</translation>
    </message>
    <message>
        <source>Ton métier</source>
        <translation>Sua profissão</translation>
    </message>
    <message>
        <source>Tes projets</source>
        <translation>Seus projetos</translation>
    </message>
    <message>
        <source>Dépose le dossier d’un projet</source>
        <translation>Solte a pasta de um projeto</translation>
    </message>
    <message>
        <source>Je lis ses dépendances pour suivre ta stack, rien d’autre.</source>
        <translation>Leio as dependências dele para acompanhar sua stack, nada mais.</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>Escolher uma pasta…</translation>
    </message>
    <message>
        <source>Dépose un dossier ici, ou</source>
        <translation>Solte uma pasta aqui, ou</translation>
    </message>
    <message>
        <source>choisis-le</source>
        <translation>escolha</translation>
    </message>
    <message>
        <source>Tes apps</source>
        <translation>Seus apps</translation>
    </message>
    <message>
        <source>clique pour écarter</source>
        <translation>clique para excluir</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Lancer la première fouille</source>
        <translation>Iniciar a primeira pesquisa</translation>
    </message>
    <message>
        <source>Montre-moi tes projets</source>
        <translation>Me mostre seus projetos</translation>
    </message>
    <message>
        <source>Voilà ce que j’ai trouvé</source>
        <translation>Olha o que eu encontrei</translation>
    </message>
    <message>
        <source>Ajoute au moins un sujet ou un projet</source>
        <translation>Adicione pelo menos um assunto ou um projeto</translation>
    </message>
    <message>
        <source>%1 sur 6 · au-delà, la fouille se dilue</source>
        <translation>%1 de 6 · além disso, a pesquisa se dilui</translation>
    </message>
    <message>
        <source>Retire un sujet pour en ajouter un</source>
        <translation>Tire um assunto para adicionar outro</translation>
    </message>
    <message>
        <source>Ajoute un sujet ou une envie…</source>
        <translation>Adicione um assunto ou uma vontade…</translation>
    </message>
    <message>
        <source>aucun fichier de dépendances</source>
        <translation>nenhum arquivo de dependências</translation>
    </message>
    <message>
        <source>Retirer %1</source>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>Choisis les dossiers de tes projets. Je lis seulement leurs fichiers de dépendances.</source>
        <translation>Escolha as pastas dos seus projetos. Só leio os arquivos de dependências.</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adicionar</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances suivies</source>
        <translation>
            <numerusform>%n dependência acompanhada</numerusform>
            <numerusform>%n dependências acompanhadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Dépose leurs dossiers&#xa0;: je lis leurs dépendances pour suivre ta stack, rien d’autre.</source>
        <translation>Solte as pastas deles: leio as dependências para acompanhar sua stack, nada mais.</translation>
    </message>
    <message>
        <source>Lu sur ton ordi. Voilà où je chercherai&#xa0;: retire ce qui ne compte pas, ajoute ce qui manque.</source>
        <translation>Lido no seu computador. É aqui que vou procurar: tire o que não conta, acrescente o que falta.</translation>
    </message>
    <message>
        <source>ton envie</source>
        <translation>sua vontade</translation>
    </message>
    <message>
        <source>%1 ajouté à tes sujets</source>
        <translation>%1 adicionado aos seus assuntos</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::ReadyStep</name>
    <message>
        <source>Rien de solide cette fois. Je refouille lundi.</source>
        <translation>Nada sólido desta vez. Pesquiso de novo na segunda.</translation>
    </message>
    <message>
        <source>Ouvrir pelko</source>
        <translation>Abrir o pelko</translation>
    </message>
    <message numerus="yes">
        <source>Voir les %n sujets</source>
        <translation>
            <numerusform>Ver o assunto</numerusform>
            <numerusform>Ver os %n assuntos</numerusform>
        </translation>
    </message>
    <message>
        <source>La fouille s’est arrêtée en route.</source>
        <translation>A pesquisa parou no meio do caminho.</translation>
    </message>
    <message>
        <source>La première fouille n’a pas abouti.</source>
        <translation>A primeira pesquisa não deu certo.</translation>
    </message>
    <message>
        <source>C’est prêt.</source>
        <translation>Está pronto.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Choisir une autre IA</source>
        <translation>Escolher outra IA</translation>
    </message>
    <message>
        <source>Ouvrir pelko quand même</source>
        <translation>Abrir o pelko mesmo assim</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets t’attendent dans À trier. Tu les tries au clavier&#xa0;: G, L, X.</source>
        <translation>
            <numerusform>%n assunto está esperando em A triar. Você tria pelo teclado: G, L, X.</numerusform>
            <numerusform>%n assuntos estão esperando em A triar. Você tria pelo teclado: G, L, X.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ton IA n’est pas prête&#xa0;: vérifie qu’elle est installée et connectée.</source>
        <translation>Sua IA não está pronta: verifique se ela está instalada e conectada.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::SearchingStep</name>
    <message>
        <source>Ensuite, je fouille seul chaque lundi à 8:00.</source>
        <translation>Depois, pesquiso sozinho toda segunda às 8:00.</translation>
    </message>
    <message>
        <source>Je fouille pour toi</source>
        <translation>Estou pesquisando para você</translation>
    </message>
    <message>
        <source>En général quelques minutes par projet%1. Je te préviens quand c’est prêt.</source>
        <translation>Em geral alguns minutos por projeto%1. Te aviso quando estiver pronto.</translation>
    </message>
</context>
<context>
    <name>pelko::base::FileWrite</name>
    <message>
        <source>Pelko n’a pas le droit d’écrire à cet endroit</source>
        <translation>O Pelko não tem permissão para gravar aí</translation>
    </message>
    <message>
        <source>Le disque est en lecture seule</source>
        <translation>O disco é somente leitura</translation>
    </message>
    <message>
        <source>Le disque a signalé une erreur de lecture ou d’écriture</source>
        <translation>O disco informou um erro de leitura ou gravação</translation>
    </message>
    <message>
        <source>Le dossier des données n’existe plus à cet endroit</source>
        <translation>A pasta de dados não existe mais aí</translation>
    </message>
    <message>
        <source>Le chemin du fichier n’est pas utilisable</source>
        <translation>O caminho do arquivo não pode ser usado</translation>
    </message>
    <message>
        <source>Le système manque de ressources pour ouvrir le fichier</source>
        <translation>Faltam recursos ao sistema para abrir o arquivo</translation>
    </message>
    <message>
        <source>Erreur du système (%1)</source>
        <translation>Erro do sistema (%1)</translation>
    </message>
    <message>
        <source>Plus de place sur le disque</source>
        <translation>Não há mais espaço no disco</translation>
    </message>
    <message>
        <source>Écriture interrompue sans raison donnée par le système</source>
        <translation>A gravação parou sem o sistema dar um motivo</translation>
    </message>
</context>
<context>
    <name>pelko::base::Updater</name>
    <message>
        <source>Tu es à jour</source>
        <translation>Você está em dia</translation>
    </message>
    <message>
        <source>pelko %1 est la dernière version.</source>
        <translation>pelko %1 é a versão mais recente.</translation>
    </message>
    <message>
        <source>La mise à jour n’a pas pu s’installer</source>
        <translation>A atualização não pôde ser instalada</translation>
    </message>
    <message>
        <source>pelko reste dans sa version actuelle. Je réessaierai à la prochaine vérification.</source>
        <translation>O pelko continua na versão atual. Vou tentar de novo na próxima verificação.</translation>
    </message>
    <message>
        <source>Je n’ai pas pu vérifier les mises à jour</source>
        <translation>Não consegui verificar as atualizações</translation>
    </message>
    <message>
        <source>Vérifie ta connexion à Internet, puis réessaie.</source>
        <translation>Verifique sua conexão com a Internet e tente de novo.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::AccuracyCard</name>
    <message>
        <source>Le pelko apprend de toi</source>
        <translation>O pelko aprende com você</translation>
    </message>
    <message>
        <source>Surestime</source>
        <translation>Superestima</translation>
    </message>
    <message>
        <source>Sous-estime</source>
        <translation>Subestima</translation>
    </message>
    <message>
        <source>vise juste</source>
        <translation>acerta</translation>
    </message>
    <message>
        <source>Écart moyen entre ma note et la tienne, sur tes corrections et tes Bof / Utile / Pépite</source>
        <translation>Diferença média entre a minha nota e a sua, nas suas correções e nos seus Meh / Útil / Pérola</translation>
    </message>
    <message numerus="yes">
        <source>d’écart avec tes notes, sur %n sujets</source>
        <translation>
            <numerusform>de diferença das suas notas, em %n assunto</numerusform>
            <numerusform>de diferença das suas notas, em %n assuntos</numerusform>
        </translation>
    </message>
    <message>
        <source>Par rapport à %1&#xa0;: %2</source>
        <translation>Em relação a %1: %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::DomainTimeCard</name>
    <message>
        <source>Le remplacer ›</source>
        <translation>Substituir ›</translation>
    </message>
    <message>
        <source> réglé à %1, aucun sujet traité sur la période.</source>
        <translation> ajustado em %1, nenhum assunto tratado no período.</translation>
    </message>
    <message>
        <source>Rien de gardé sur la période.</source>
        <translation>Nada guardado no período.</translation>
    </message>
    <message>
        <source>Tes domaines&#xa0;: prévu et réel</source>
        <translation>Suas áreas: previsto e real</translation>
    </message>
    <message>
        <source>1 case = 1 h · trait&#xa0;: prévu</source>
        <translation>1 quadrado = 1 h · traço: previsto</translation>
    </message>
    <message>
        <source>1 case = %1 h · trait&#xa0;: prévu</source>
        <translation>1 quadrado = %1 h · traço: previsto</translation>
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
        <translation>Ver tudo na Biblioteca ›</translation>
    </message>
    <message>
        <source>Tes pépites</source>
        <translation>Suas pérolas</translation>
    </message>
    <message>
        <source>adopté dans %1</source>
        <translation>adotado em %1</translation>
    </message>
    <message>
        <source>%1 sur la période</source>
        <translation>%1 no período</translation>
    </message>
    <message>
        <source>Tes pépites · %1</source>
        <translation>Suas pérolas · %1</translation>
    </message>
    <message>
        <source>★ Pépite</source>
        <translation>★ Pérola</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::RegularityCard</name>
    <message>
        <source>Régularité</source>
        <translation>Regularidade</translation>
    </message>
    <message>
        <source>autres jours</source>
        <translation>outros dias</translation>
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
        <translation>EM ALTA</translation>
    </message>
    <message>
        <source>À SURVEILLER</source>
        <translation>PARA FICAR DE OLHO</translation>
    </message>
    <message>
        <source>Rien de marquant cette période.</source>
        <translation>Nada marcante neste período.</translation>
    </message>
    <message>
        <source>Rien à signaler.</source>
        <translation>Nada a relatar.</translation>
    </message>
    <message>
        <source>Part de tes décisions qui suivent ma note&#xa0;: gardé à 6 et plus, écarté en dessous.</source>
        <translation>Parte das suas decisões que seguem a minha nota: guardado a partir de 6, descartado abaixo.</translation>
    </message>
    <message>
        <source>Marque «&#xa0;Pépite&#xa0;» les sujets qui valaient vraiment le coup, dans la Bibliothèque&#xa0;: ils apparaîtront ici.</source>
        <translation>Marque como “Pérola” na Biblioteca os assuntos que realmente valeram a pena: eles vão aparecer aqui.</translation>
    </message>
    <message>
        <source>d’affilée. Un pétale par jour&#xa0;: sa longueur = ton temps moyen ce jour-là, sur 4 semaines.</source>
        <translation>seguidas. Uma pétala por dia: o comprimento = seu tempo médio naquele dia, em 4 semanas.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::ReportPending</name>
    <message>
        <source>Ton premier bilan arrive bientôt.</source>
        <translation>Seu primeiro balanço chega em breve.</translation>
    </message>
    <message>
        <source>Voir un bilan d’exemple</source>
        <translation>Ver um balanço de exemplo</translation>
    </message>
    <message numerus="yes">
        <source>Il me faut au moins %n sujets faits pour te dire quelque chose de juste.</source>
        <translation>
            <numerusform>Preciso de pelo menos %n assunto feito para te dizer algo certeiro.</numerusform>
            <numerusform>Preciso de pelo menos %n assuntos feitos para te dizer algo certeiro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets faits sur %1</source>
        <translation>
            <numerusform>%n assunto feito de %1</numerusform>
            <numerusform>%n assuntos feitos de %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::TrendsCard</name>
    <message>
        <source>Tendances</source>
        <translation>Tendências</translation>
    </message>
</context>
<context>
    <name>pelko::share::ProjectChip</name>
    <message>
        <source>Choisi</source>
        <translation>Escolhido</translation>
    </message>
</context>
<context>
    <name>pelko::share::ProjectChips</name>
    <message>
        <source>Pour quel projet&#xa0;?</source>
        <translation>Para qual projeto?</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareCommandLine</name>
    <message>
        <source>Il manque le titre après --title.</source>
        <translation>Falta o título depois de --title.</translation>
    </message>
    <message>
        <source>Option inconnue&#xa0;: %1</source>
        <translation>Opção desconhecida: %1</translation>
    </message>
    <message>
        <source>Utilisation&#xa0;: pelko-share [--title TITRE] LIEN|FICHIER|TEXTE…
Garde une page, un fichier ou un texte pour la prochaine fouille de pelko.
Un texte peut aussi arriver sur l’entrée standard&#xa0;: echo &quot;…&quot; | pelko-share

  --title TITRE   le titre de ce que tu partages
  -h, --help      affiche cette aide
</source>
        <translation>Uso: pelko-share [--title TÍTULO] LINK|ARQUIVO|TEXTO…
Guarda uma página, um arquivo ou um texto para a próxima pesquisa do pelko.
Um texto também pode chegar pela entrada padrão: echo &quot;…&quot; | pelko-share

  --title TÍTULO  o título do que você compartilha
  -h, --help      mostra esta ajuda
</translation>
    </message>
    <message>
        <source>%1 est un dossier&#xa0;: je ne partage que des liens, des fichiers et du texte.</source>
        <translation>%1 é uma pasta: eu só compartilho links, arquivos e texto.</translation>
    </message>
    <message>
        <source>%1 n’est pas un fichier ordinaire&#xa0;: je ne le lis pas et ne le partage pas.</source>
        <translation>%1 não é um arquivo comum: não vou ler nem compartilhar.</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareModel</name>
    <message>
        <source>Je n’ai pas pu le transmettre à pelko. Ouvre pelko une fois, puis réessaie.</source>
        <translation>Não consegui passar para o pelko. Abra o pelko uma vez e tente de novo.</translation>
    </message>
    <message>
        <source>Ton disque est plein&#xa0;: je n’ai pas pu le garder pour pelko. Libère un peu de place, puis réessaie.</source>
        <translation>Seu disco está cheio: não consegui guardar para o pelko. Libere um pouco de espaço e tente de novo.</translation>
    </message>
    <message>
        <source>C’est trop long pour pelko (plus de 8 Mo)&#xa0;: raccourcis ton pourquoi, puis réessaie.</source>
        <translation>Está longo demais para o pelko (mais de 8 MB): encurte seu porquê e tente de novo.</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareSheet</name>
    <message>
        <source>pelko — À étudier à la prochaine fouille</source>
        <translation>pelko — Para estudar na próxima pesquisa</translation>
    </message>
    <message>
        <source>À étudier à la prochaine fouille</source>
        <translation>Para estudar na próxima pesquisa</translation>
    </message>
    <message>
        <source>J’ai aussi le texte de la page, tel que tu le vois.</source>
        <translation>Também tenho o texto da página, do jeito que você vê.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Dépose ici un lien, un fichier ou un texte.</source>
        <translation>Solte aqui um link, um arquivo ou um texto.</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)&#xa0;: ce que tu veux en tirer</source>
        <translation>Por quê? (opcional): o que você quer tirar disso</translation>
    </message>
</context>
<context>
    <name>pelko::share::StandardInput</name>
    <message>
        <source>Le texte reçu sur l’entrée standard dépasse %1 Mo&#xa0;: je ne le partage pas.</source>
        <translation>O texto recebido pela entrada padrão passa de %1 MB: não vou compartilhar.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::NextSearchPanel</name>
    <message>
        <source>Prochaine fouille</source>
        <translation>Próxima pesquisa</translation>
    </message>
    <message>
        <source>Changer les jours et l’heure</source>
        <translation>Mudar os dias e o horário</translation>
    </message>
    <message>
        <source>Ce que je fouille</source>
        <translation>O que eu pesquiso</translation>
    </message>
    <message>
        <source>Ton territoire ›</source>
        <translation>Seu território ›</translation>
    </message>
    <message>
        <source>Tout étudier maintenant</source>
        <translation>Estudar tudo agora</translation>
    </message>
    <message>
        <source>Colle un lien ou tape une idée…</source>
        <translation>Cole um link ou digite uma ideia…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Rien en attente.</source>
        <translation>Nada esperando.</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>FOUILLE EN COURS</source>
        <translation>PESQUISA EM ANDAMENTO</translation>
    </message>
    <message>
        <source>PROCHAINE FOUILLE</source>
        <translation>PRÓXIMA PESQUISA</translation>
    </message>
    <message>
        <source>En cours…</source>
        <translation>Em andamento…</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>Pesquisar agora</translation>
    </message>
    <message>
        <source>Ce que tu m’as confié · %1</source>
        <translation>O que você me confiou · %1</translation>
    </message>
    <message>
        <source>Tes apps</source>
        <translation>Seus apps</translation>
    </message>
    <message>
        <source>Choisir les apps et les outils dont je tiens compte</source>
        <translation>Escolher os apps e as ferramentas que eu levo em conta</translation>
    </message>
    <message>
        <source>Rayon</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>clique pour écarter</source>
        <translation>clique para excluir</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances</source>
        <translation>
            <numerusform>%n dependência</numerusform>
            <numerusform>%n dependências</numerusform>
        </translation>
    </message>
    <message>
        <source>Un lien, un fichier ou une idée à creuser&#xa0;: ajoute-le ici, avec &lt;b&gt;%1&lt;/b&gt; ou depuis l’icône de pelko. Je l’étudierai à cette fouille.</source>
        <translation>Um link, um arquivo ou uma ideia para investigar: adicione aqui, com &lt;b&gt;%1&lt;/b&gt; ou pelo ícone do pelko. Vou estudar nesta pesquisa.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::PendingRow</name>
    <message>
        <source>Étudier</source>
        <translation>Estudar</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>L’étudier maintenant, sans attendre la fouille</source>
        <translation>Estudar agora, sem esperar a pesquisa</translation>
    </message>
    <message>
        <source>Sans projet</source>
        <translation>Sem projeto</translation>
    </message>
    <message>
        <source>+ Ajouter un pourquoi</source>
        <translation>+ Adicionar um porquê</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? ce que tu veux en tirer</source>
        <translation>Por quê? o que você quer tirar disso</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::ScheduleEditor</name>
    <message>
        <source>Passages du pelko</source>
        <translation>Passagens do pelko</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Horário</translation>
    </message>
    <message>
        <source>Heure de la fouille</source>
        <translation>Horário da pesquisa</translation>
    </message>
</context>
<context>
    <name>pelko::ui::capture::MenuBarPanel</name>
    <message>
        <source>  Ajouter un sujet</source>
        <translation>  Adicionar um assunto</translation>
    </message>
    <message>
        <source>Ouvrir pelko</source>
        <translation>Abrir o pelko</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Un lien vient d’être copié</source>
        <translation>Um link acabou de ser copiado</translation>
    </message>
    <message>
        <source>pelko ne le lit que si tu le colles</source>
        <translation>o pelko só lê se você colar</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Colle, glisse ou tape une idée…</source>
        <translation>Cole, arraste ou digite uma ideia…</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Projeto</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Je l’étudie à la prochaine fouille.</source>
        <translation>Vou estudar na próxima pesquisa.</translation>
    </message>
    <message>
        <source>Étudier maintenant</source>
        <translation>Estudar agora</translation>
    </message>
    <message>
        <source>Aucun projet</source>
        <translation>Nenhum projeto</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)&#xa0;: ce que tu veux en tirer</source>
        <translation>Por quê? (opcional): o que você quer tirar disso</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;?</source>
        <translation>Por quê?</translation>
    </message>
    <message>
        <source>Ajouté&#xa0;: %1</source>
        <translation>Adicionado: %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AddToolPopover</name>
    <message>
        <source>Un outil que tu utilises</source>
        <translation>Uma ferramenta que você usa</translation>
    </message>
    <message>
        <source>Canva, Notion, Miro…</source>
        <translation>Canva, Notion, Miro…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Même s’il n’est pas installé&#xa0;: un site, une app web…</source>
        <translation>Mesmo que não esteja instalada: um site, um app web…</translation>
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
        <translation>Autorizar o pelko</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Rouvrir la page</source>
        <translation>Reabrir a página</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copier les commandes</source>
        <translation>Copiar os comandos</translation>
    </message>
    <message>
        <source>En attente…</source>
        <translation>Aguardando…</translation>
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
        <translation>Seus apps e ferramentas</translation>
    </message>
    <message>
        <source>Le retirer</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Ajouter un outil</source>
        <translation>Adicionar uma ferramenta</translation>
    </message>
    <message>
        <source>Le reprendre</source>
        <translation>Trazer de volta</translation>
    </message>
    <message>
        <source>L’écarter</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefPending</name>
    <message>
        <source>Je n’ai pas pu écrire la fiche.</source>
        <translation>Não consegui escrever a ficha.</translation>
    </message>
    <message>
        <source>Les sources n’ont pas répondu, ou ton IA non plus.</source>
        <translation>As fontes não responderam, e sua IA também não.</translation>
    </message>
    <message>
        <source>J’écris la fiche de lecture…</source>
        <translation>Estou escrevendo a ficha de leitura…</translation>
    </message>
    <message>
        <source>Je relis les sources · environ une minute</source>
        <translation>Estou relendo as fontes · cerca de um minuto</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Tentar de novo</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefReading</name>
    <message>
        <source>SUR CETTE FICHE</source>
        <translation>NESTA FICHA</translation>
    </message>
    <message>
        <source>%1 de lecture</source>
        <translation>%1 de leitura</translation>
    </message>
    <message numerus="yes">
        <source>%n sources relues</source>
        <translation>
            <numerusform>%n fonte revisada</numerusform>
            <numerusform>%n fontes revisadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefView</name>
    <message>
        <source>L’essentiel</source>
        <translation>O essencial</translation>
    </message>
    <message>
        <source>Le détail</source>
        <translation>Os detalhes</translation>
    </message>
    <message>
        <source>Pour %1</source>
        <translation>Para %1</translation>
    </message>
    <message>
        <source>Pour toi</source>
        <translation>Para você</translation>
    </message>
    <message>
        <source>Ce qui reste flou</source>
        <translation>O que ainda não está claro</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fontes</translation>
    </message>
    <message>
        <source>Fiche de lecture · %1</source>
        <translation>Ficha de leitura · %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sources relues</source>
        <translation>
            <numerusform>%n fonte revisada</numerusform>
            <numerusform>%n fontes revisadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CorrectionEditor</name>
    <message>
        <source>TA NOTE</source>
        <translation>SUA NOTA</translation>
    </message>
    <message>
        <source>Ou dis-le avec tes mots…</source>
        <translation>Ou diga com suas palavras…</translation>
    </message>
    <message>
        <source>Retirer ma note</source>
        <translation>Remover minha nota</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Combien ça vaut pour toi&#xa0;?</source>
        <translation>Quanto isso vale para você?</translation>
    </message>
    <message>
        <source>Le pelko a mis %1. Ta note ne change rien à ce sujet-ci&#xa0;: elle lui apprend à mieux noter les prochains.</source>
        <translation>O pelko deu %1. Sua nota não muda nada neste assunto: ela ensina ele a avaliar melhor os próximos.</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)</source>
        <translation>Por quê? (opcional)</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CriteriaRow</name>
    <message>
        <source>Pourquoi cette note</source>
        <translation>Por que esta nota</translation>
    </message>
    <message>
        <source>Impact</source>
        <translation>Impacto</translation>
    </message>
    <message>
        <source>Utilisable</source>
        <translation>Utilizável</translation>
    </message>
    <message>
        <source>Nouveauté</source>
        <translation>Novidade</translation>
    </message>
    <message>
        <source>Fiabilité</source>
        <translation>Confiabilidade</translation>
    </message>
    <message>
        <source>Donne ta propre note&#xa0;: le pelko en tient compte aux prochaines fouilles</source>
        <translation>Dê sua própria nota: o pelko leva em conta nas próximas pesquisas</translation>
    </message>
    <message>
        <source>Ta note&#xa0;: %1</source>
        <translation>Sua nota: %1</translation>
    </message>
    <message>
        <source>Pas d’accord&#xa0;?</source>
        <translation>Não concorda?</translation>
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
        <translation>Copiado · cole com %1</translation>
    </message>
    <message>
        <source>Approfondir avec Claude</source>
        <translation>Aprofundar com o Claude</translation>
    </message>
    <message>
        <source>Approfondir avec ChatGPT</source>
        <translation>Aprofundar com o ChatGPT</translation>
    </message>
    <message>
        <source>Lancer dans Claude Code</source>
        <translation>Abrir no Claude Code</translation>
    </message>
    <message>
        <source>Lancer dans Codex</source>
        <translation>Abrir no Codex</translation>
    </message>
    <message>
        <source>Ouvre le terminal dans le dossier du projet.</source>
        <translation>Abre o terminal na pasta do projeto.</translation>
    </message>
    <message>
        <source>le terminal ne répond pas.</source>
        <translation>o terminal não responde.</translation>
    </message>
    <message>
        <source>ce dossier est fermé dans ton territoire.</source>
        <translation>esta pasta está fechada no seu território.</translation>
    </message>
    <message>
        <source>le terminal choisi est introuvable.</source>
        <translation>o terminal escolhido não foi encontrado.</translation>
    </message>
    <message>
        <source>Lancement impossible</source>
        <translation>Não foi possível abrir</translation>
    </message>
    <message>
        <source>Aucun navigateur ne s’est ouvert</source>
        <translation>Nenhum navegador abriu</translation>
    </message>
    <message>
        <source>Le sujet est copié. Ouvre %1 dans ton navigateur, puis colle-le avec %2.</source>
        <translation>O tema foi copiado. Abra %1 no seu navegador e cole com %2.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copie le sujet et ouvre une conversation&#xa0;: colle-le, rien ne part sans toi.</source>
        <translation>Copia o assunto e abre uma conversa: cole, nada sai sem você.</translation>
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
        <translation>A nota do pelko</translation>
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
        <translation>Na minha rede (em casa, no trabalho)</translation>
    </message>
    <message>
        <source>· sur ton réseau</source>
        <translation>· na sua rede</translation>
    </message>
    <message>
        <source>Retirer %1</source>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>je regarde…</source>
        <translation>olhando…</translation>
    </message>
    <message>
        <source>· je lis ses nouveautés</source>
        <translation>· leio as novidades dele</translation>
    </message>
    <message>
        <source>· je cherche dedans</source>
        <translation>· pesquiso nele</translation>
    </message>
    <message>
        <source>· injoignable, je réessaie à la prochaine fouille</source>
        <translation>· inacessível, tento de novo na próxima pesquisa</translation>
    </message>
    <message>
        <source>· je regarde à la prochaine fouille</source>
        <translation>· olho na próxima pesquisa</translation>
    </message>
    <message>
        <source>Je n’ai pas pu joindre ce site pour trouver ses nouveautés&#xa0;: je réessaie à la prochaine fouille.</source>
        <translation>Não consegui acessar este site para achar as novidades: tento de novo na próxima pesquisa.</translation>
    </message>
    <message>
        <source>Ce site publie ses nouveautés&#xa0;: je les lis toutes à chaque fouille, sans passer par ton IA.</source>
        <translation>Este site publica suas novidades: leio todas a cada pesquisa, sem passar pela sua IA.</translation>
    </message>
    <message>
        <source>Ce site ne publie pas ses nouveautés&#xa0;: ton IA cherche dedans en premier.</source>
        <translation>Este site não publica suas novidades: sua IA pesquisa nele primeiro.</translation>
    </message>
    <message>
        <source>Sur ton réseau&#xa0;: je le lis même s’il n’est pas sur internet.</source>
        <translation>Na sua rede: eu leio mesmo que não esteja na internet.</translation>
    </message>
    <message>
        <source>Il est chez toi ou au bureau&#xa0;? Dis-le-moi d’un clic droit&#xa0;: «&#xa0;Sur mon réseau&#xa0;».</source>
        <translation>Fica na sua casa ou no trabalho? Me conta com o botão direito: “Na minha rede”.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TopicHeader</name>
    <message>
        <source>Titre et description seulement</source>
        <translation>Só título e descrição</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TopicInspector</name>
    <message>
        <source>Pourquoi pour toi</source>
        <translation>Por que para você</translation>
    </message>
    <message>
        <source>Premier pas</source>
        <translation>Primeiro passo</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TriageCard</name>
    <message>
        <source>Pourquoi pour toi</source>
        <translation>Por que para você</translation>
    </message>
    <message>
        <source>Premier pas</source>
        <translation>Primeiro passo</translation>
    </message>
    <message>
        <source>En détail</source>
        <translation>Em detalhe</translation>
    </message>
    <message>
        <source>Ce que ça change</source>
        <translation>O que muda</translation>
    </message>
    <message>
        <source>Effort et risques</source>
        <translation>Esforço e riscos</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fontes</translation>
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
        <translation>Primeira triagem</translation>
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
        <translation>Envio para %1 só isto: o arquivo de dependências de cada projeto, o nome dos seus apps, seus assuntos, seus sites e suas notas. Nada mais do seu computador.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TrustedSitesRow</name>
    <message>
        <source>Tes sites de référence</source>
        <translation>Seus sites de referência</translation>
    </message>
    <message>
        <source>Je les regarde en premier à chaque fouille, puis j’élargis au reste du web.</source>
        <translation>Olho primeiro para eles a cada pesquisa, depois amplio para o resto da web.</translation>
    </message>
    <message>
        <source>Un site que tu lis souvent…</source>
        <translation>Um site que você lê sempre…</translation>
    </message>
    <message>
        <source>Un site que tu lis souvent</source>
        <translation>Um site que você lê sempre</translation>
    </message>
    <message>
        <source>Ce site est déjà dans ta liste</source>
        <translation>Este site já está na sua lista</translation>
    </message>
    <message>
        <source>%1 ajouté&#xa0;: %2</source>
        <translation>%1 adicionado: %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::feedback::FeedbackForm</name>
    <message>
        <source>Retirer l’image</source>
        <translation>Remover a imagem</translation>
    </message>
    <message>
        <source>Envoyer un retour</source>
        <translation>Enviar feedback</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Sujet du retour</source>
        <translation>Assunto do feedback</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Capturer pelko</source>
        <translation>Capturar o pelko</translation>
    </message>
    <message>
        <source>Ajouter des images…</source>
        <translation>Adicionar imagens…</translation>
    </message>
    <message>
        <source>Joindre la version de pelko, du système et l’IA utilisée</source>
        <translation>Anexar as versões do pelko e do sistema, e a IA usada</translation>
    </message>
    <message>
        <source>Aucun sujet, aucun fichier.</source>
        <translation>Sem assunto, sem arquivo.</translation>
    </message>
    <message>
        <source>Envoyer avec</source>
        <translation>Enviar com</translation>
    </message>
    <message>
        <source>Messagerie</source>
        <translation>App de e-mail</translation>
    </message>
    <message>
        <source>Préparer l’e-mail</source>
        <translation>Preparar o e-mail</translation>
    </message>
    <message>
        <source>Joindre des images</source>
        <translation>Anexar imagens</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic *.avif)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic *.avif)</translation>
    </message>
    <message>
        <source>Joindre</source>
        <translation>Anexar</translation>
    </message>
    <message>
        <source>Préparer l’e-mail (%1)</source>
        <translation>Preparar o e-mail (%1)</translation>
    </message>
    <message>
        <source>Ce qui marche, ce qui coince, ce qui manque&#xa0;: tout aide. Le message s’ouvre prêt, tu l’envoies toi-même.</source>
        <translation>O que funciona, o que trava, o que falta: tudo ajuda. A mensagem abre pronta, você mesmo envia.</translation>
    </message>
    <message>
        <source>Ou glisse des images ici. «&#xa0;Capturer pelko&#xa0;» joint la fenêtre de pelko telle qu’elle était à l’ouverture de ce formulaire.</source>
        <translation>Ou arraste imagens para cá. “Capturar o pelko” anexa a janela do pelko como estava quando este formulário abriu.</translation>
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
        <translation>Mais tarde · Reserva</translation>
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
        <translation>Período</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>Adicionar um assunto</translation>
    </message>
    <message>
        <source>Ajouter un sujet (%1)</source>
        <translation>Adicionar um assunto (%1)</translation>
    </message>
    <message>
        <source>Carte agrandie</source>
        <translation>Cartão ampliado</translation>
    </message>
    <message>
        <source>Carte réduite</source>
        <translation>Cartão reduzido</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::SearchField</name>
    <message>
        <source>Rechercher</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Effacer la recherche</source>
        <translation>Limpar a pesquisa</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::SearchResults</name>
    <message>
        <source>Résultats de la recherche</source>
        <translation>Resultados da pesquisa</translation>
    </message>
    <message>
        <source>Ni dans la pile, ni au programme, ni en réserve, ni dans la bibliothèque.</source>
        <translation>Nem na pilha, nem no programa, nem na reserva, nem na biblioteca.</translation>
    </message>
    <message>
        <source>Effacer la recherche</source>
        <translation>Limpar a pesquisa</translation>
    </message>
    <message>
        <source>Aucun sujet pour «&#xa0;%1&#xa0;».</source>
        <translation>Nenhum assunto para “%1”.</translation>
    </message>
    <message>
        <source>Ajouter «&#xa0;%1&#xa0;» à fouiller</source>
        <translation>Adicionar “%1” para pesquisar</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets trouvés</source>
        <translation>
            <numerusform>%n assunto encontrado</numerusform>
            <numerusform>%n assuntos encontrados</numerusform>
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
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::Sidebar</name>
    <message>
        <source>Rubriques</source>
        <translation>Seções</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Réglages (%1)</source>
        <translation>Configurações (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n assunto para triar</numerusform>
            <numerusform>%n assuntos para triar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets au programme</source>
        <translation>
            <numerusform>%n assunto no programa</numerusform>
            <numerusform>%n assuntos no programa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets en réserve</source>
        <translation>
            <numerusform>%n assunto na reserva</numerusform>
            <numerusform>%n assuntos na reserva</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets faits</source>
        <translation>
            <numerusform>%n assunto feito</numerusform>
            <numerusform>%n assuntos feitos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::WeekRing</name>
    <message>
        <source>%1 % de la semaine</source>
        <translation>%1 % da semana</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::WeekTile</name>
    <message>
        <source>Ta semaine</source>
        <translation>Sua semana</translation>
    </message>
    <message>
        <source>Fouille en cours</source>
        <translation>Pesquisa em andamento</translation>
    </message>
    <message>
        <source>Prochaine fouille</source>
        <translation>Próxima pesquisa</translation>
    </message>
    <message>
        <source>Ta semaine&#xa0;: %1, %2</source>
        <translation>Sua semana: %1, %2</translation>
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
        <translation>%1 lidas</translation>
    </message>
    <message>
        <source>%1 prévues</source>
        <translation>%1 previstas</translation>
    </message>
    <message>
        <source>%1 libres</source>
        <translation>%1 livres</translation>
    </message>
    <message>
        <source>sur %1</source>
        <translation>de %1</translation>
    </message>
    <message numerus="yes">
        <source> · %n passent à la semaine prochaine</source>
        <translation>
            <numerusform> · %n passa para a próxima semana</numerusform>
            <numerusform> · %n passam para a próxima semana</numerusform>
        </translation>
    </message>
    <message>
        <source>Budget de la semaine</source>
        <translation>Orçamento da semana</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::ProgramTimeline</name>
    <message>
        <source>Fin du programme · %1 de marge</source>
        <translation>Fim do programa · %1 de folga</translation>
    </message>
    <message>
        <source>SEMAINE PROCHAINE</source>
        <translation>PRÓXIMA SEMANA</translation>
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
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Destaque</translation>
    </message>
    <message>
        <source>La couleur des priorités et de l’action principale. Les galeries se recomposent pour ne jamais s’y confondre.</source>
        <translation>A cor das prioridades e da ação principal. As galerias se reorganizam para nunca se confundir com ela.</translation>
    </message>
    <message>
        <source>Langue du système</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Celle de l’interface et des résumés que j’écris. Les sujets gardent la langue de leur source.</source>
        <translation>O da interface e dos resumos que eu escrevo. Os assuntos mantêm o idioma da fonte.</translation>
    </message>
    <message>
        <source>pelko doit redémarrer pour changer de langue.</source>
        <translation>O pelko precisa reiniciar para mudar de idioma.</translation>
    </message>
    <message>
        <source>Redémarrer</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>pelko n’a pas pu redémarrer. Quitte-le et rouvre-le pour changer de langue.</source>
        <translation>O pelko não conseguiu reiniciar. Feche e abra de novo para mudar de idioma.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::CapturePane</name>
    <message>
        <source>Rétablir</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Ouvre la capture depuis n’importe quelle app. Change-le s’il entre en conflit avec une autre app.</source>
        <translation>Abre a captura de qualquer app. Troque se ele entrar em conflito com outro app.</translation>
    </message>
    <message>
        <source>Raccourci de capture</source>
        <translation>Atalho de captura</translation>
    </message>
    <message>
        <source>Lien copié</source>
        <translation>Link copiado</translation>
    </message>
    <message>
        <source>Quand tu viens de copier un lien, la capture te le propose en tête. Pour la page ouverte dans ton navigateur, copie son adresse (Ctrl+L puis Ctrl+C) avant d’ouvrir la capture.</source>
        <translation>Quando você acabou de copiar um link, a captura o sugere no topo. Para a página aberta no seu navegador, copie o endereço (Ctrl+L e depois Ctrl+C) antes de abrir a captura.</translation>
    </message>
    <message>
        <source>Indisponible sous Wayland&#xa0;: aucune app ne peut y écouter un raccourci sur tout le bureau. Ouvre la capture depuis l’icône de pelko.</source>
        <translation>Indisponível no Wayland: lá nenhum app consegue escutar um atalho na área de trabalho inteira. Abra a captura pelo ícone do pelko.</translation>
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
        <translation>A que pesquisa e avalia por você, com a sua assinatura. O que eu envio para ela não muda.</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Ouvrir pelko au démarrage de ton ordi</source>
        <translation>Abrir o pelko ao ligar o computador</translation>
    </message>
    <message>
        <source>Il fouille à l’heure prévue sans que tu aies à l’ouvrir.</source>
        <translation>Ele pesquisa no horário previsto sem você precisar abrir.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Envoyer un retour…</source>
        <translation>Enviar feedback…</translation>
    </message>
    <message>
        <source>Un problème, une idée</source>
        <translation>Um problema, uma ideia</translation>
    </message>
    <message>
        <source>Ton logiciel de messagerie s’ouvre avec le message prêt.</source>
        <translation>Seu app de e-mail abre com a mensagem pronta.</translation>
    </message>
    <message>
        <source>«&#xa0;Lancer dans %1&#xa0;» ouvre ce terminal dans le dossier du projet.</source>
        <translation>“Abrir no %1” abre este terminal na pasta do projeto.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::NotificationsPane</name>
    <message>
        <source>Lundi</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Mardi</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Mercredi</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Jeudi</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Vendredi</source>
        <translation>Sexta-feira</translation>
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
        <translation>Notificações do pelko</translation>
    </message>
    <message>
        <source>À la fin d’une fouille</source>
        <translation>No fim de uma pesquisa</translation>
    </message>
    <message>
        <source>Rappel du programme</source>
        <translation>Lembrete do programa</translation>
    </message>
    <message>
        <source>S’il reste des sujets au programme de la semaine.</source>
        <translation>Se ainda houver assuntos no programa da semana.</translation>
    </message>
    <message>
        <source>Jour du rappel</source>
        <translation>Dia do lembrete</translation>
    </message>
    <message>
        <source>Heure du rappel</source>
        <translation>Horário do lembrete</translation>
    </message>
    <message>
        <source>Quand</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Ton ordi laisse pelko te prévenir.</source>
        <translation>Seu computador deixa o pelko te avisar.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Une seule notification par fouille. Si un sujet urgent sort (faille ou casse qui touche un projet), elle commence par lui. «&#xa0;Seulement si urgent&#xa0;» ne te dérange que dans ce cas.</source>
        <translation>Uma única notificação por pesquisa. Se surgir um assunto urgente (uma falha ou uma mudança incompatível que afeta um projeto), ela começa por ele. “Só se for urgente” só te incomoda nesse caso.</translation>
    </message>
    <message>
        <source>Ton ordi attend ta réponse&#xa0;: sans elle, aucune notification ne s’affiche.</source>
        <translation>Seu computador está esperando sua resposta: sem ela, nenhuma notificação aparece.</translation>
    </message>
    <message>
        <source>Refusées sur ton ordi&#xa0;: aucun service de notifications ne répond sur ton bureau.</source>
        <translation>Recusadas no seu computador: nenhum serviço de notificações responde na sua área de trabalho.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::SettingsPanel</name>
    <message>
        <source>Réglages</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Fermer (%1)</source>
        <translation>Fechar (%1)</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::ShortcutRecorder</name>
    <message>
        <source>Tape ton raccourci…</source>
        <translation>Digite seu atalho…</translation>
    </message>
    <message>
        <source>%1 est déjà pris par une autre app&#xa0;: ton raccourci reste %2.</source>
        <translation>%1 já está em uso por outro app: seu atalho continua %2.</translation>
    </message>
    <message>
        <source>%1 n’existe pas sur ton clavier&#xa0;: ton raccourci reste %2.</source>
        <translation>%1 não existe no seu teclado: seu atalho continua %2.</translation>
    </message>
    <message>
        <source>Raccourci de capture&#xa0;: %1</source>
        <translation>Atalho de captura: %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::WatchPane</name>
    <message>
        <source>Ton temps</source>
        <translation>Seu tempo</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>Temps de veille par semaine</source>
        <translation>Tempo de radar por semana</translation>
    </message>
    <message>
        <source>10 h</source>
        <translation>10 h</translation>
    </message>
    <message>
        <source>Passages du pelko</source>
        <translation>Passagens do pelko</translation>
    </message>
    <message>
        <source>Jours</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Horário</translation>
    </message>
    <message>
        <source>Ce qu’il cherche</source>
        <translation>O que ele procura</translation>
    </message>
    <message>
        <source>Ouvrir Ton territoire</source>
        <translation>Abrir Seu território</translation>
    </message>
    <message>
        <source>Projets, sujets, rayon de fouille</source>
        <translation>Projetos, assuntos, raio de pesquisa</translation>
    </message>
    <message numerus="yes">
        <source>%n projets</source>
        <translation>
            <numerusform>%n projeto</numerusform>
            <numerusform>%n projetos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets suivis</source>
        <translation>
            <numerusform>%n assunto acompanhado</numerusform>
            <numerusform>%n assuntos acompanhados</numerusform>
        </translation>
    </message>
    <message>
        <source>Fixe la taille du programme&#xa0;: ce qui dépasse passe à la semaine suivante.</source>
        <translation>Define o tamanho do programa: o que passar vai para a semana seguinte.</translation>
    </message>
    <message>
        <source>Ton ordi doit être allumé&#xa0;; sinon je te propose la fouille au réveil.</source>
        <translation>Seu computador precisa estar ligado; senão, eu te proponho a pesquisa quando ele acordar.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::AccessCard</name>
    <message>
        <source>Ce qu’il a le droit de lire</source>
        <translation>O que ele pode ler</translation>
    </message>
    <message>
        <source>Tout, sauf…</source>
        <translation>Tudo, exceto…</translation>
    </message>
    <message>
        <source>Seulement…</source>
        <translation>Só…</translation>
    </message>
    <message>
        <source>Rien de fermé pour l’instant.</source>
        <translation>Nada fechado por enquanto.</translation>
    </message>
    <message>
        <source>+ Fermer un dossier ou un site</source>
        <translation>+ Fechar uma pasta ou um site</translation>
    </message>
    <message>
        <source>+ Ajouter un projet</source>
        <translation>+ Adicionar um projeto</translation>
    </message>
    <message numerus="yes">
        <source>et %n autres ›</source>
        <translation>
            <numerusform>e mais %n ›</numerusform>
            <numerusform>e mais %n ›</numerusform>
        </translation>
    </message>
    <message>
        <source>Il lit tout ce que tu lui ouvres, sauf&#xa0;:</source>
        <translation>Ele lê tudo o que você abre para ele, exceto:</translation>
    </message>
    <message>
        <source>Tes projets. Il ne lit que les fichiers de dépendances de leurs dossiers&#xa0;; un projet sans dossier est fouillé d’après sa description.</source>
        <translation>Seus projetos. Ele só lê os arquivos de dependências das pastas deles; um projeto sem pasta é pesquisado a partir da descrição.</translation>
    </message>
    <message>
        <source>Aucun dossier&#xa0;: la fouille reste générale.</source>
        <translation>Nenhuma pasta: a pesquisa continua geral.</translation>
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
        <translation>Fechado para o pelko</translation>
    </message>
    <message>
        <source>Un site ou un mot-clé d’adresse…</source>
        <translation>Um site ou uma palavra-chave de endereço…</translation>
    </message>
    <message>
        <source>Fermer un site ou un dossier</source>
        <translation>Fechar um site ou uma pasta</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>Escolher uma pasta…</translation>
    </message>
    <message>
        <source>Un dossier fermé n’est jamais lu, ni par la fouille ni par les pré-études. Ses sous-dossiers aussi. Un site fermé n’est jamais cité comme source.</source>
        <translation>Uma pasta fechada nunca é lida, nem pela pesquisa nem pelos pré-estudos. As subpastas também não. Um site fechado nunca é citado como fonte.</translation>
    </message>
    <message>
        <source>aucune exception</source>
        <translation>nenhuma exceção</translation>
    </message>
    <message numerus="yes">
        <source>%n exceptions</source>
        <translation>
            <numerusform>%n exceção</numerusform>
            <numerusform>%n exceções</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainEditor</name>
    <message>
        <source>Retirer</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>+ Nouveau domaine</source>
        <translation>+ Nova área</translation>
    </message>
    <message>
        <source>Nouveau domaine</source>
        <translation>Nova área</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainsCard</name>
    <message>
        <source>Tes domaines</source>
        <translation>Suas áreas</translation>
    </message>
    <message>
        <source>Glisse un sommet pour régler son poids · clique un domaine pour le remplacer</source>
        <translation>Arraste um vértice para ajustar o peso · clique numa área para substituí-la</translation>
    </message>
    <message>
        <source>Pourquoi 6 au maximum&#xa0;? Au-delà, chaque domaine pèse trop peu et la fouille se dilue. Les autres restent ici, à un clic.</source>
        <translation>Por que 6 no máximo? Além disso, cada área pesa muito pouco e a pesquisa se dilui. As outras ficam aqui, a um clique.</translation>
    </message>
    <message>
        <source>Pourquoi 6 au maximum&#xa0;?</source>
        <translation>Por que 6 no máximo?</translation>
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
        <translation>Swift e SwiftUI</translation>
    </message>
    <message>
        <source>Design produit</source>
        <translation>Design de produto</translation>
    </message>
    <message>
        <source>Design systems</source>
        <translation>Design systems</translation>
    </message>
    <message>
        <source>Web front</source>
        <translation>Front-end web</translation>
    </message>
    <message>
        <source>Web perf</source>
        <translation>Performance web</translation>
    </message>
    <message>
        <source>Sécurité mobile</source>
        <translation>Segurança mobile</translation>
    </message>
    <message>
        <source>Data viz</source>
        <translation>Visualização de dados</translation>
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
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Rust</source>
        <translation>Rust</translation>
    </message>
    <message>
        <source>%1 sur %2 · le poids de chacun dans la fouille</source>
        <translation>%1 de %2 · o peso de cada uma na pesquisa</translation>
    </message>
    <message>
        <source>Ajouter un domaine</source>
        <translation>Adicionar uma área</translation>
    </message>
    <message>
        <source>Remplacer «&#xa0;%1&#xa0;» par</source>
        <translation>Substituir “%1” por</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::InterestRadar</name>
    <message>
        <source>+ Ajouter</source>
        <translation>+ Adicionar</translation>
    </message>
    <message>
        <source>Tes domaines</source>
        <translation>Suas áreas</translation>
    </message>
    <message>
        <source>%1, poids %2</source>
        <translation>%1, peso %2</translation>
    </message>
    <message>
        <source>Ajouter un domaine, place %1 sur %2</source>
        <translation>Adicionar uma área, espaço %1 de %2</translation>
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
        <translation>Kovalo, meu canal no YouTube, minha carteira…</translation>
    </message>
    <message>
        <source>Ce que c’est, en une phrase</source>
        <translation>O que é, em uma frase</translation>
    </message>
    <message>
        <source>Une appli de budget pour les familles, en Kotlin et Compose.</source>
        <translation>Um app de orçamento para famílias, em Kotlin e Compose.</translation>
    </message>
    <message>
        <source>Il s’en sert pour juger ce qui compte pour ce projet, et pour fouiller s’il n’a pas de dossier.</source>
        <translation>Ele usa isso para avaliar o que importa para este projeto, e para pesquisar se ele não tiver pasta.</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Facultatif. Il n’y lira que le fichier de dépendances.</source>
        <translation>Opcional. Ele só vai ler o arquivo de dependências.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>NOUVEAU PROJET</source>
        <translation>NOVO PROJETO</translation>
    </message>
    <message>
        <source>PROJET</source>
        <translation>PROJETO</translation>
    </message>
    <message>
        <source>Ce que tu suis</source>
        <translation>O que você acompanha</translation>
    </message>
    <message>
        <source>Le dossier du projet. Je lis seulement son fichier de dépendances.</source>
        <translation>A pasta do projeto. Só leio o arquivo de dependências.</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Du code, une chaîne, un tableur, un lancement&#xa0;: le pelko fouille pour lui et juge ce qui le fait avancer.</source>
        <translation>Código, um canal, uma planilha, um lançamento: o pelko pesquisa para ele e avalia o que o faz avançar.</translation>
    </message>
    <message>
        <source>Ce nom est déjà celui d’un de tes projets&#xa0;: ouvre-le dans la liste pour le modifier.</source>
        <translation>Este nome já é de um dos seus projetos: abra-o na lista para alterá-lo.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ProjectList</name>
    <message>
        <source>Tes projets</source>
        <translation>Seus projetos</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::RadiusCard</name>
    <message>
        <source>Jusqu’où il fouille</source>
        <translation>Até onde ele pesquisa</translation>
    </message>
    <message>
        <source>sur ta stack</source>
        <translation>sobre sua stack</translation>
    </message>
    <message>
        <source>sur des outils voisins</source>
        <translation>sobre ferramentas vizinhas</translation>
    </message>
    <message>
        <source>des découvertes</source>
        <translation>descobertas</translation>
    </message>
    <message>
        <source>Sur 10 sujets d’une fouille&#xa0;:</source>
        <translation>De 10 assuntos de uma pesquisa:</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::RadiusTarget</name>
    <message>
        <source>Rayon de fouille</source>
        <translation>Raio de pesquisa</translation>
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
        <translation>Os reflexos dele</translation>
    </message>
    <message>
        <source>appris tout seul · coupe ceux qui se trompent</source>
        <translation>aprendidos sozinho · desligue os que erram</translation>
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
        <translation>As atualizações da sua stack vêm antes das novidades.</translation>
    </message>
    <message>
        <source>si tu gardes souvent les sujets de tes dépendances</source>
        <translation>se você costuma guardar os assuntos das suas dependências</translation>
    </message>
    <message>
        <source>Les blogs d’éditeurs plutôt que les agrégateurs.</source>
        <translation>Os blogs dos fabricantes em vez dos agregadores.</translation>
    </message>
    <message>
        <source>si tu ouvres surtout les sources officielles</source>
        <translation>se você abre sobretudo as fontes oficiais</translation>
    </message>
    <message>
        <source>Les outils de pur confort sont écartés.</source>
        <translation>As ferramentas de puro conforto são descartadas.</translation>
    </message>
    <message>
        <source>Les tutoriels pour débutants.</source>
        <translation>Os tutoriais para iniciantes.</translation>
    </message>
    <message>
        <source>si tu les écartes comme déjà connus</source>
        <translation>se você descarta porque já conhece</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ reserva</translation>
    </message>
    <message>
        <source>Les sujets longs attendent un créneau libre.</source>
        <translation>Os assuntos longos esperam uma brecha livre.</translation>
    </message>
    <message>
        <source>si tu reportes souvent ce qui prend plus d’une heure</source>
        <translation>se você costuma adiar o que leva mais de uma hora</translation>
    </message>
    <message>
        <source>par exemple</source>
        <translation>por exemplo</translation>
    </message>
    <message numerus="yes">
        <source>Voir les %n ›</source>
        <translation>
            <numerusform>Ver o reflexo ›</numerusform>
            <numerusform>Ver os %n ›</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n appris tout seul de tes choix</source>
        <translation>
            <numerusform>%n aprendido sozinho com suas escolhas</numerusform>
            <numerusform>%n aprendidos sozinho com suas escolhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n actifs</source>
        <translation>
            <numerusform>%n ativo</numerusform>
            <numerusform>%n ativos</numerusform>
        </translation>
    </message>
    <message>
        <source>Rien de net pour l’instant&#xa0;: tes choix ne dessinent pas encore de règle.</source>
        <translation>Nada claro por enquanto: suas escolhas ainda não formam uma regra.</translation>
    </message>
    <message numerus="yes">
        <source>J’apprends de tes tris&#xa0;: %n décisions sur %1. Ils ressembleront à ça&#xa0;:</source>
        <translation>
            <numerusform>Aprendo com suas triagens: %n decisão de %1. Eles vão ficar assim:</numerusform>
            <numerusform>Aprendo com suas triagens: %n decisões de %1. Eles vão ficar assim:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>J’apprends de tes tris&#xa0;: %n décisions sur %1.</source>
        <translation>
            <numerusform>Aprendo com suas triagens: %n decisão de %1.</numerusform>
            <numerusform>Aprendo com suas triagens: %n decisões de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rien d’appris pour l’instant&#xa0;: il me faut %n décisions de tri, tu en es à %1. Je repère ensuite ce que tu gardes, écartes ou reportes, et j’ajuste mes notes. Chaque réflexe arrivera avec ses chiffres, et tu pourras couper ceux qui se trompent. Par exemple&#xa0;:</source>
        <translation>
            <numerusform>Nada aprendido por enquanto: preciso de %n decisões de triagem, você está em %1. Depois eu percebo o que você guarda, descarta ou adia, e ajusto minhas notas. Cada reflexo vai chegar com seus números, e você poderá desligar os que erram. Por exemplo:</numerusform>
            <numerusform>Nada aprendido por enquanto: preciso de %n decisões de triagem, você está em %1. Depois eu percebo o que você guarda, descarta ou adia, e ajusto minhas notas. Cada reflexo vai chegar com seus números, e você poderá desligar os que erram. Por exemplo:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Je repars de zéro&#xa0;: les %n réflexes appris disparaissent et je réapprends à partir de tes prochains tris. On ne peut pas revenir en arrière.</source>
        <translation>
            <numerusform>Recomeço do zero: %n reflexo aprendido some e eu reaprendo a partir das suas próximas triagens. Não dá para voltar atrás.</numerusform>
            <numerusform>Recomeço do zero: os %n reflexos aprendidos somem e eu reaprendo a partir das suas próximas triagens. Não dá para voltar atrás.</numerusform>
        </translation>
    </message>
    <message>
        <source>si tu les marques souvent «&#xa0;Pas pour moi&#xa0;»</source>
        <translation>se você costuma marcá-las como “Não é pra mim”</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesSheet</name>
    <message>
        <source>Ses réflexes</source>
        <translation>Os reflexos dele</translation>
    </message>
    <message>
        <source>Filtrer les réflexes</source>
        <translation>Filtrar os reflexos</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Actifs</source>
        <translation>Ativos</translation>
    </message>
    <message>
        <source>Coupés</source>
        <translation>Desligados</translation>
    </message>
    <message>
        <source>Tout oublier…</source>
        <translation>Esquecer tudo…</translation>
    </message>
    <message>
        <source>Un réflexe coupé n’est plus appliqué, mais reste appris.</source>
        <translation>Um reflexo desligado não é mais aplicado, mas continua aprendido.</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Tout oublier</source>
        <translation>Esquecer tudo</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tout oublier&#xa0;?</source>
        <translation>Esquecer tudo?</translation>
    </message>
    <message>
        <source>Réflexes montrés</source>
        <translation>Reflexos exibidos</translation>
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
        <translation>Uma nova versão está pronta.</translation>
    </message>
    <message>
        <source>Tu peux continuer, je m’en occupe.</source>
        <translation>Pode continuar, eu cuido disso.</translation>
    </message>
    <message>
        <source>Prête, pelko se relance en 3 secondes.</source>
        <translation>Pronta, o pelko reinicia em 3 segundos.</translation>
    </message>
    <message>
        <source>Téléchargement…</source>
        <translation>Baixando…</translation>
    </message>
    <message>
        <source>Téléchargement… %1 %</source>
        <translation>Baixando… %1 %</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Nouveautés</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>Elle s’installera quand tu quitteras pelko.</source>
        <translation>Ela será instalada quando você sair do pelko.</translation>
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
        <translation>Abre a página de download no seu navegador.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::updates::UpdateNotesSheet</name>
    <message>
        <source>Quoi de neuf</source>
        <translation>O que há de novo</translation>
    </message>
    <message>
        <source>Installer les prochaines toute seule</source>
        <translation>Instalar as próximas sozinho</translation>
    </message>
    <message>
        <source>Passer cette version</source>
        <translation>Pular esta versão</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Installer et relancer</source>
        <translation>Instalar e reiniciar</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Ouvre la page de téléchargement dans ton navigateur.</source>
        <translation>Abre a página de download no seu navegador.</translation>
    </message>
    <message>
        <source>tu as la %1</source>
        <translation>você tem a %1</translation>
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
        <translation>Aberto em %1</translation>
    </message>
</context>
</TS>
