<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="fr">
<context>
    <name>AccentTheme</name>
    <message>
        <source>Braise</source>
        <translation>余烬</translation>
    </message>
    <message>
        <source>Framboise</source>
        <translation>覆盆子</translation>
    </message>
    <message>
        <source>Lagune</source>
        <translation>泻湖</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>靛蓝</translation>
    </message>
</context>
<context>
    <name>AccessRow</name>
    <message>
        <source>Retirer %1</source>
        <translation>移除 %1</translation>
    </message>
</context>
<context>
    <name>AgentSetup</name>
    <message>
        <source>npm est introuvable sur ton ordi&#xa0;: rien n’a été téléchargé. Installe %1 toi-même dans un terminal&#xa0;: sudo apt install npm puis npm install --global --prefix ~/.local %2</source>
        <translation>你的电脑上找不到 npm：什么都没有下载。请在终端里自己安装 %1：sudo apt install npm，然后 npm install --global --prefix ~/.local %2</translation>
    </message>
</context>
<context>
    <name>AgentSetupTile</name>
    <message>
        <source>Je fouillerai avec ton abonnement Claude.</source>
        <translation>我会用你的 Claude 订阅来搜索。</translation>
    </message>
    <message>
        <source>Je fouillerai avec ton compte ChatGPT.</source>
        <translation>我会用你的 ChatGPT 账号来搜索。</translation>
    </message>
    <message>
        <source>Tu autorises pelko à utiliser ton abonnement Claude, Pro ou plus</source>
        <translation>你允许 pelko 使用你的 Claude 订阅（Pro 或更高）</translation>
    </message>
    <message>
        <source>Tu autorises pelko à utiliser ton compte ChatGPT, même gratuit</source>
        <translation>你允许 pelko 使用你的 ChatGPT 账号，免费的也行</translation>
    </message>
    <message>
        <source>Avec un abonnement Claude, Pro ou plus</source>
        <translation>使用 Claude 订阅（Pro 或更高）</translation>
    </message>
    <message>
        <source>Avec un compte ChatGPT, même gratuit</source>
        <translation>使用 ChatGPT 账号，免费的也行</translation>
    </message>
    <message>
        <source>Installation…</source>
        <translation>正在安装…</translation>
    </message>
    <message>
        <source>Installation… </source>
        <translation>正在安装… </translation>
    </message>
    <message>
        <source>Environ une minute, rien à faire de ton côté.</source>
        <translation>大约一分钟，你什么都不用做。</translation>
    </message>
    <message>
        <source>Valide la connexion dans la page qui vient de s’ouvrir.</source>
        <translation>请在刚打开的页面里确认登录。</translation>
    </message>
    <message>
        <source>L’installation n’a pas abouti&#xa0;: vérifie ta connexion à Internet.</source>
        <translation>安装没有成功：请检查你的网络连接。</translation>
    </message>
    <message>
        <source>Connexion pas aboutie&#xa0;: la page a été fermée, ou le délai est passé.</source>
        <translation>登录没有成功：页面被关闭了，或者超时了。</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>À trier</source>
        <translation>待分拣</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Réserve</source>
        <translation>备选</translation>
    </message>
    <message>
        <source>Bibliothèque</source>
        <translation>书架</translation>
    </message>
    <message>
        <source>Ton territoire</source>
        <translation>你的领地</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>回顾</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Impossible de créer le dossier %1.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Ta veille technologique, chaque semaine</source>
        <translation>你的技术观察，每周一次</translation>
    </message>
    <message>
        <source>Impossible de retirer %1&#xa0;: %2</source>
        <translation>无法移除 %1：%2</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1&#xa0;: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Trop près</source>
        <translation>太近</translation>
    </message>
    <message>
        <source>Justes</source>
        <translation>刚好</translation>
    </message>
    <message>
        <source>Trop loin</source>
        <translation>太远</translation>
    </message>
    <message>
        <source>Je fouille plus loin que ta stack.</source>
        <translation>我会离你的技术栈更远一些去搜索。</translation>
    </message>
    <message>
        <source>Je garde ce rayon.</source>
        <translation>我保持这个半径。</translation>
    </message>
    <message>
        <source>Je me rapproche de tes projets.</source>
        <translation>我会更贴近你的项目。</translation>
    </message>
    <message>
        <source>tu écartes les sujets de plus d’une heure</source>
        <translation>你会放下超过一小时的话题</translation>
    </message>
    <message>
        <source>les sujets longs attendent un créneau</source>
        <translation>长话题等空档</translation>
    </message>
    <message>
        <source>%1 passe devant</source>
        <translation>%1 往前排</translation>
    </message>
    <message>
        <source>%1 passe derrière</source>
        <translation>%1 往后排</translation>
    </message>
    <message>
        <source>tu les as tous écartés</source>
        <translation>你全都放下了</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ 备选</translation>
    </message>
    <message>
        <source>Les sujets longs attendent</source>
        <translation>长话题先等等</translation>
    </message>
    <message numerus="yes">
        <source>tu as gardé ses %n sujets</source>
        <translation>
            <numerusform>你保留了它的 %n 个话题</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tu as écarté ou reporté ses %n sujets</source>
        <translation>
            <numerusform>你放下或推迟了它的 %n 个话题</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets d’une heure ou plus mis de côté</source>
        <translation>
            <numerusform>放下了 %n 个一小时或更长的话题</numerusform>
        </translation>
    </message>
    <message>
        <source>moins de «&#xa0;%1&#xa0;»</source>
        <translation>少一些“%1”</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» peut attendre</source>
        <translation>“%1”可以等等</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» t’intéresse</source>
        <translation>你对“%1”感兴趣</translation>
    </message>
    <message>
        <source>Moins de «&#xa0;%1&#xa0;»</source>
        <translation>少一些“%1”</translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message numerus="yes">
        <source>%n gardés,</source>
        <translation>
            <numerusform>保留 %n 个，</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pour plus tard,</source>
        <translation>
            <numerusform>稍后 %n 个，</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n écartés.</source>
        <translation>
            <numerusform>放下 %n 个。</numerusform>
        </translation>
    </message>
    <message>
        <source>Voici ce que j’en retiens pour la prochaine fouille.</source>
        <translation>这就是我为下次搜索记下的。</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets triés&#xa0;:</source>
        <translation>
            <numerusform>已分拣 %n 个话题：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClaudeLauncher</name>
    <message>
        <source>Aide-moi à faire ce premier pas dans ce projet. Commence par vérifier ce qui me concerne vraiment dans le code, puis propose un plan court avant de modifier quoi que ce soit.</source>
        <translation>帮我在这个项目里迈出第一步。先检查代码里真正和我有关的部分，然后在改动任何东西之前提出一个简短的计划。</translation>
    </message>
    <message>
        <source>Sources&#xa0;: </source>
        <translation>来源：</translation>
    </message>
    <message>
        <source>Sujet de veille repéré par pelko&#xa0;: %1.</source>
        <translation>pelko 发现的话题：%1。</translation>
    </message>
    <message>
        <source>Pourquoi ça me concerne&#xa0;: %1</source>
        <translation>为什么和我有关：%1</translation>
    </message>
    <message>
        <source>Premier pas proposé&#xa0;: %1</source>
        <translation>建议的第一步：%1</translation>
    </message>
    <message>
        <source>Mon projet&#xa0;: %1</source>
        <translation>我的项目：%1</translation>
    </message>
    <message>
        <source>Aide-moi à approfondir ce sujet et à faire ce premier pas&#xa0;: dis-moi ce qui compte vraiment pour moi, puis propose un plan court et concret.</source>
        <translation>帮我深入了解这个话题并迈出第一步：告诉我什么对我真正重要，然后提出一个简短、具体的计划。</translation>
    </message>
</context>
<context>
    <name>ContentBanner</name>
    <message>
        <source>Un autre programme écrit encore ton fichier de sujets.</source>
        <translation>另一个程序仍在写入你的主题文件。</translation>
    </message>
    <message>
        <source>Je le lirai dès qu’il aura fini. D’ici là, ta liste attend et je n’y écris rien.</source>
        <translation>它一写完我就读取。在此之前，你的列表会等待，我也不会向其中写入任何内容。</translation>
    </message>
    <message>
        <source>Ton fichier de sujets contient des champs que je ne sais pas garder.</source>
        <translation>你的主题文件包含我无法保留的字段。</translation>
    </message>
    <message>
        <source>Une autre version de Pelko les a sans doute écrits. J’ai gardé le fichier entier à part, sans y toucher&#xa0;: %1. Tes prochains changements seront enregistrés sans eux.</source>
        <translation>可能是另一个版本的 Pelko 写入的。我已将整个文件原样另存：%1。之后的更改将不含这些字段保存。</translation>
    </message>
    <message>
        <source>Je n’avais rien à y écrire&#xa0;: j’ai gardé sa version à part, sans y toucher&#xa0;: %1. Ta liste reste telle que tu la vois. Rien n’est perdu.</source>
        <translation>我没有要写入的内容：已原样另存它的版本：%1。你的列表保持你看到的样子。没有丢失任何东西。</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu a laissé une autre version de tes sujets.</source>
        <translation>一次中断的保存留下了你的主题的另一个版本。</translation>
    </message>
    <message>
        <source>Je l’ai gardée à part, sans y toucher&#xa0;: %1. Ta liste est celle du dernier enregistrement complet.</source>
        <translation>我已原样另存：%1。你的列表是最后一次完整保存时的样子。</translation>
    </message>
    <message>
        <source>Ton fichier de sujets avait disparu.</source>
        <translation>你的主题文件曾经消失。</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>J’ai fusionné ta liste avec une autre version.</source>
        <translation>我已将你的列表与另一个版本合并。</translation>
    </message>
    <message>
        <source>Changé des deux côtés, j’ai gardé le changement le plus récent&#xa0;: %1.</source>
        <translation>两边都有更改，我保留了最新的更改：%1。</translation>
    </message>
    <message>
        <source>Un autre programme l’a supprimé&#xa0;: je l’ai réécrit depuis ta liste&#xa0;: %1. Rien n’est perdu.</source>
        <translation>另一个程序删除了它：我已根据你的列表重新写入：%1。没有丢失任何内容。</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu en avait laissé une version complète&#xa0;: je l’ai remise à sa place&#xa0;: %1.</source>
        <translation>一次中断的保存留下了完整版本：我已把它放回原处：%1。</translation>
    </message>
    <message>
        <source>Je n’arrive pas à enregistrer tes sujets.</source>
        <translation>我没法保存你的话题。</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ton fichier de sujets était illisible.</source>
        <translation>你的话题文件无法读取。</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Aperçu du jugement v2</source>
        <translation>评判预览 v2</translation>
    </message>
    <message>
        <source>10 sujets du banc d’essai, jugés par la dernière consigne. Tes vrais sujets ne sont pas touchés.</source>
        <translation>测试台上的 10 个话题，按最新指令评判。你真实的话题不受影响。</translation>
    </message>
    <message>
        <source>Données d’exemple</source>
        <translation>示例数据</translation>
    </message>
    <message>
        <source>Un historique fictif pour voir le Bilan et les réflexes. Tes vrais sujets ne sont pas touchés.</source>
        <translation>一段虚构的历史，用来看回顾和反射。你真实的话题不受影响。</translation>
    </message>
    <message>
        <source>Revenir à mes sujets</source>
        <translation>回到我的话题</translation>
    </message>
    <message>
        <source>Je n’ai pas pu fouiller.</source>
        <translation>我没能搜索。</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté.</source>
        <translation>%1 已退出登录。</translation>
    </message>
    <message>
        <source>Je n’envoie rien à une autre IA sans ton accord.</source>
        <translation>没有你的同意，我不会把任何东西发给另一个 AI。</translation>
    </message>
    <message>
        <source>Fouiller avec %1 cette fois</source>
        <translation>这次用 %1 搜索</translation>
    </message>
    <message>
        <source>Me reconnecter</source>
        <translation>重新登录</translation>
    </message>
    <message>
        <source>La fouille de %1 n’a pas eu lieu.</source>
        <translation>%1的搜索没有进行。</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>立即搜索</translation>
    </message>
    <message>
        <source>Ton fichier de sujets a été changé par un autre programme.</source>
        <translation>你的话题文件被另一个程序改过了。</translation>
    </message>
    <message>
        <source>%1. Le dernier fichier enregistré reste intact&#xa0;: %2. Je réessaie à chaque changement.</source>
        <translation>%1。最后保存的文件完好无损：%2。每次有改动我都会再试一次。</translation>
    </message>
    <message>
        <source>J’avais des changements à y écrire&#xa0;: j’ai gardé sa version à part, sans y toucher&#xa0;: %1. Rien n’est perdu.</source>
        <translation>我有改动要写进去：我把它的版本原封不动地放到了一边：%1。什么都没丢。</translation>
    </message>
    <message>
        <source>Je l’ai mis de côté sans y toucher&#xa0;: %1. Je suis reparti d’une liste vide.</source>
        <translation>我原封不动地把它放到了一边：%1。我从一个空列表重新开始了。</translation>
    </message>
    <message>
        <source>Ton ordi était éteint ou en veille. Je peux la lancer maintenant&#xa0;: quelques minutes.</source>
        <translation>你的电脑当时关机或休眠了。我现在就可以开始：几分钟。</translation>
    </message>
</context>
<context>
    <name>Correction</name>
    <message>
        <source>trop général</source>
        <translation>太笼统</translation>
    </message>
    <message>
        <source>déjà vu</source>
        <translation>看过了</translation>
    </message>
    <message>
        <source>hors de mon domaine</source>
        <translation>不在我的领域</translation>
    </message>
    <message>
        <source>plus important que ça</source>
        <translation>比这更重要</translation>
    </message>
    <message>
        <source>pas fiable</source>
        <translation>不可靠</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>dans %1 min</source>
        <translation>%1 分钟后</translation>
    </message>
    <message>
        <source>aujourd’hui, dans %1 h</source>
        <translation>今天，%1 小时后</translation>
    </message>
    <message>
        <source>demain</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>après-demain</source>
        <translation>后天</translation>
    </message>
    <message>
        <source>à %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>hier</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>le %1</source>
        <translation>%1</translation>
    </message>
    <message numerus="yes">
        <source>dans %n jours</source>
        <translation>
            <numerusform>%n 天后</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Développeur mobile</source>
        <translation>移动开发者</translation>
    </message>
    <message>
        <source>Développeur web</source>
        <translation>Web 开发者</translation>
    </message>
    <message>
        <source>Développeur Python</source>
        <translation>Python 开发者</translation>
    </message>
    <message>
        <source>Designer produit</source>
        <translation>产品设计师</translation>
    </message>
    <message>
        <source>Développeur</source>
        <translation>开发者</translation>
    </message>
    <message>
        <source>3D et Blender</source>
        <translation>3D 与 Blender</translation>
    </message>
    <message>
        <source>Web front</source>
        <translation>Web 前端</translation>
    </message>
    <message>
        <source>Agents IA</source>
        <translation>AI 智能体</translation>
    </message>
    <message>
        <source>IA pour le design</source>
        <translation>设计用 AI</translation>
    </message>
</context>
<context>
    <name>DurationText</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 h %2</source>
        <translation>%1 小时 %2 分钟</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>%1 faites sur %2 cette semaine</source>
        <translation>本周 %2 中已完成 %1</translation>
    </message>
    <message>
        <source>Je fouille pour compléter ta semaine…</source>
        <translation>我在搜索，帮你填满这一周…</translation>
    </message>
    <message>
        <source>Il te reste %1. Les nouveaux sujets arrivent dans À trier dans quelques minutes&#xa0;: tu les gardes, ils viennent ici.</source>
        <translation>还剩 %1。新话题几分钟后会到待分拣：你保留的就会来这里。</translation>
    </message>
</context>
<context>
    <name>EngineAgent</name>
    <message>
        <source>réponse du moteur illisible</source>
        <translation>引擎回复无法读取</translation>
    </message>
    <message>
        <source>erreur de l’agent</source>
        <translation>智能体出错</translation>
    </message>
    <message>
        <source>Avec ton abonnement Claude</source>
        <translation>使用你的 Claude 订阅</translation>
    </message>
    <message>
        <source>Avec ton compte ChatGPT</source>
        <translation>使用你的 ChatGPT 账号</translation>
    </message>
    <message>
        <source>%1 est introuvable sur ton ordi.</source>
        <translation>你的电脑上找不到 %1。</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté.</source>
        <translation>%1 已退出登录。</translation>
    </message>
    <message>
        <source>L’IA s’est arrêtée (code %1).</source>
        <translation>AI 停止了（代码 %1）。</translation>
    </message>
    <message>
        <source>%1 n’a pas répondu à temps.</source>
        <translation>%1 没有及时回复。</translation>
    </message>
    <message>
        <source>Réponse du moteur illisible</source>
        <translation>引擎回复无法读取</translation>
    </message>
    <message>
        <source>réponse du moteur trop longue (plus de %1 Mo)&#xa0;: je l’ai arrêté</source>
        <translation>引擎回复太长（超过 %1 MB）：我把它停了</translation>
    </message>
    <message>
        <source>Fichier temporaire impossible à écrire&#xa0;: %1</source>
        <translation>无法写入临时文件：%1</translation>
    </message>
    <message>
        <source>Impossible de lancer l’IA&#xa0;: %1</source>
        <translation>无法启动 AI：%1</translation>
    </message>
</context>
<context>
    <name>FeedUpdateFramework</name>
    <message>
        <source>le flux de mises à jour n’est pas un objet JSON</source>
        <translation>更新源不是 JSON 对象</translation>
    </message>
    <message>
        <source>le flux de mises à jour ne donne pas de version lisible</source>
        <translation>更新源没有可读的版本号</translation>
    </message>
    <message>
        <source>le flux de mises à jour ne donne pas de page web de téléchargement</source>
        <translation>更新源没有下载网页</translation>
    </message>
    <message>
        <source>les notes de version du flux ne sont pas du texte</source>
        <translation>更新源的版本说明不是文本</translation>
    </message>
    <message>
        <source>le module de mises à jour n’a pas de pilote</source>
        <translation>更新模块没有驱动</translation>
    </message>
    <message>
        <source>aucun flux de mises à jour n’est configuré</source>
        <translation>没有配置更新源</translation>
    </message>
    <message>
        <source>le flux de mises à jour n’a pas pu être lu (%1)</source>
        <translation>无法读取更新源（%1）</translation>
    </message>
    <message>
        <source>le flux de mises à jour est trop long</source>
        <translation>更新源太长</translation>
    </message>
    <message>
        <source>la page de téléchargement n’a pas pu s’ouvrir</source>
        <translation>无法打开下载页面</translation>
    </message>
    <message>
        <source>la version de ce pelko est inconnue</source>
        <translation>这个 pelko 的版本未知</translation>
    </message>
</context>
<context>
    <name>FeedbackMail</name>
    <message>
        <source>Un problème</source>
        <translation>一个问题</translation>
    </message>
    <message>
        <source>Une idée</source>
        <translation>一个想法</translation>
    </message>
    <message>
        <source>Un sujet mal noté</source>
        <translation>一个评分不准的话题</translation>
    </message>
    <message>
        <source>Ce que tu faisais, ce qui s’est passé, ce que tu attendais.</source>
        <translation>你当时在做什么、发生了什么、你原本期待什么。</translation>
    </message>
    <message>
        <source>Ce qui te manque, ou ce qui serait mieux autrement.</source>
        <translation>你缺少什么，或者什么换个方式会更好。</translation>
    </message>
    <message>
        <source>Le sujet, la note qu’il a eue, celle qu’il méritait, et pourquoi.</source>
        <translation>这个话题、它得到的分数、它应得的分数，以及原因。</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Disque</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>文件夹</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Ta stack</source>
        <translation>你的技术栈</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>Ta liste</source>
        <translation>你的列表</translation>
    </message>
    <message>
        <source>En surface</source>
        <translation>浅层</translation>
    </message>
</context>
<context>
    <name>GroundStep</name>
    <message>
        <source>Retirer %1</source>
        <translation>移除 %1</translation>
    </message>
</context>
<context>
    <name>InboxKeys</name>
    <message>
        <source>Sujet précédent, suivant</source>
        <translation>上一个、下一个话题</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>保留到计划</translation>
    </message>
    <message>
        <source>Plus tard (réserve)</source>
        <translation>稍后（备选）</translation>
    </message>
    <message>
        <source>Pas pour moi</source>
        <translation>不适合我</translation>
    </message>
    <message>
        <source>Agrandir la carte pour lire</source>
        <translation>放大卡片阅读</translation>
    </message>
    <message>
        <source>Réduire la carte</source>
        <translation>缩小卡片</translation>
    </message>
    <message>
        <source>%1 ou %2 pour réduire · après une décision, le sujet suivant s’affiche</source>
        <translation>%1或 %2 缩小 · 做出决定后会显示下一个话题</translation>
    </message>
    <message>
        <source>%1 pour naviguer · %2 pour agrandir · %3 pour annuler</source>
        <translation>%1 浏览 · %2 放大 · %3 撤销</translation>
    </message>
</context>
<context>
    <name>Insights</name>
    <message>
        <source>par rapport à la période d’avant</source>
        <translation>与上一时段相比</translation>
    </message>
    <message>
        <source>Taux d’adoption</source>
        <translation>采纳率</translation>
    </message>
    <message>
        <source>tu gardes mieux ce que je remonte</source>
        <translation>我带来的东西你留下得更多了</translation>
    </message>
    <message>
        <source>Pépites</source>
        <translation>珍品</translation>
    </message>
    <message>
        <source>plus que la période d’avant</source>
        <translation>比上一时段多</translation>
    </message>
    <message>
        <source>sujets qui valaient le coup</source>
        <translation>值得的话题</translation>
    </message>
    <message>
        <source>Temps par sujet</source>
        <translation>每个话题的时间</translation>
    </message>
    <message>
        <source>tu vas plus droit au but</source>
        <translation>你更快切入重点</translation>
    </message>
    <message>
        <source>peut-être trop loin de tes domaines</source>
        <translation>可能离你的领域太远</translation>
    </message>
    <message>
        <source>Ta réserve</source>
        <translation>你的备选</translation>
    </message>
    <message>
        <source>sujets qui dorment depuis 3 semaines</source>
        <translation>沉睡了 3 周的话题</translation>
    </message>
    <message>
        <source>gardé au programme, rien de fait</source>
        <translation>留在计划里，但没做</translation>
    </message>
    <message>
        <source>Bof</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>sujets faits qui ne valaient pas le coup</source>
        <translation>做完但不值得的话题</translation>
    </message>
    <message>
        <source>semaine du %1</source>
        <translation>%1 那一周</translation>
    </message>
    <message>
        <source>cette semaine</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>Semaine</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>年</translation>
    </message>
    <message numerus="yes">
        <source>+%n pts</source>
        <translation>
            <numerusform>+%n 个百分点</numerusform>
        </translation>
    </message>
    <message>
        <source>0 sur %1</source>
        <translation>%1 中的 0</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <translation>−%1 分钟</translation>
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
        <translation>空格</translation>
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
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>MoreBelowHint</name>
    <message>
        <source>Suite</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>NextSearchPanel</name>
    <message>
        <source> · je fouille Ton territoire, puis j’étudie ce que tu m’as confié.</source>
        <translation> · 我先搜索你的领地，再研究你交给我的东西。</translation>
    </message>
    <message>
        <source>Étudier maintenant&#xa0;: la pré-étude prend environ 2 min par sujet.</source>
        <translation>立即研究：预研每个话题大约需要 2 分钟。</translation>
    </message>
    <message>
        <source>«&#xa0;Fouiller maintenant&#xa0;» lance la fouille sans attendre.</source>
        <translation>“立即搜索”会马上开始搜索。</translation>
    </message>
</context>
<context>
    <name>NotificationsPane</name>
    <message>
        <source>Autorisées</source>
        <translation>已允许</translation>
    </message>
</context>
<context>
    <name>Outcomes</name>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» est de nouveau jugé «&#xa0;%2&#xa0;».</source>
        <translation>已撤销：“%1”重新评为“%2”。</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» n’est plus jugé.</source>
        <translation>已撤销：“%1”不再有评价。</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: ta note de «&#xa0;%1&#xa0;» revient à %2.</source>
        <translation>已撤销：你对“%1”的评分回到 %2。</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: ta note de «&#xa0;%1&#xa0;» est retirée.</source>
        <translation>已撤销：已移除你对“%1”的评分。</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» revient.</source>
        <translation>已撤销：“%1”回来了。</translation>
    </message>
    <message>
        <source>Tu es sur «&#xa0;%1&#xa0;».</source>
        <translation>当前在“%1”。</translation>
    </message>
</context>
<context>
    <name>PanelStatus</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; en attente d’étude</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 个等待研究</translation>
    </message>
    <message>
        <source>Je fouille · %1</source>
        <translation>正在搜索 · %1</translation>
    </message>
    <message>
        <source>Tout est trié</source>
        <translation>全部分拣完了</translation>
    </message>
    <message>
        <source>prochaine fouille %1</source>
        <translation>下次搜索 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n 个话题待分拣</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PelkoWidget</name>
    <message>
        <source>à trier</source>
        <translation>待分拣</translation>
    </message>
    <message>
        <source>à lire</source>
        <translation>待阅读</translation>
    </message>
    <message>
        <source>à remplir</source>
        <translation>待填满</translation>
    </message>
    <message>
        <source>Semaine remplie</source>
        <translation>本周已满</translation>
    </message>
    <message>
        <source>Tout est trié</source>
        <translation>全部分拣完了</translation>
    </message>
    <message>
        <source>%1 à trier</source>
        <translation>%1 个待分拣</translation>
    </message>
    <message>
        <source>%1 au programme</source>
        <translation>计划中 %1 个</translation>
    </message>
    <message>
        <source>Programme fini</source>
        <translation>计划完成</translation>
    </message>
    <message>
        <source>Semaine remplie ✓</source>
        <translation>本周已满 ✓</translation>
    </message>
    <message>
        <source>Tes %1 sont faites. Je dors jusqu’à la prochaine fouille.</source>
        <translation>你的 %1 都完成了。我睡到下次搜索。</translation>
    </message>
    <message>
        <source>Il te reste %1 cette semaine. </source>
        <translation>本周还剩 %1。</translation>
    </message>
    <message>
        <source>Compléter ma semaine ›</source>
        <translation>填满我的一周 ›</translation>
    </message>
    <message>
        <source>Rien en attente, rien au programme. Je dors jusqu’à la prochaine fouille.</source>
        <translation>没有待办，计划也空了。我睡到下次搜索。</translation>
    </message>
    <message numerus="yes">
        <source>sujets faits</source>
        <translation>
            <numerusform>个话题已完成</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>de ta semaine</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>aujourd’hui %1</source>
        <translation>今天 %1</translation>
    </message>
    <message>
        <source>demain %1</source>
        <translation>明天 %1</translation>
    </message>
    <message>
        <source>Fouille en cours</source>
        <translation>正在搜索</translation>
    </message>
    <message>
        <source>Fouille %1</source>
        <translation>搜索 %1</translation>
    </message>
    <message>
        <source>Ta semaine</source>
        <translation>你的一周</translation>
    </message>
    <message>
        <source>Programme fini.</source>
        <translation>计划完成。</translation>
    </message>
    <message>
        <source>Compléter ›</source>
        <translation>填满 ›</translation>
    </message>
    <message>
        <source>Je dors jusqu’à la prochaine fouille.</source>
        <translation>我睡到下次搜索。</translation>
    </message>
    <message>
        <source>À lire ensuite</source>
        <translation>接下来读</translation>
    </message>
    <message>
        <source>Petit</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Fermer le widget</source>
        <translation>关闭小部件</translation>
    </message>
    <message>
        <source>Widget pelko</source>
        <translation>pelko 小组件</translation>
    </message>
    <message>
        <source>Trier tes sujets dans pelko</source>
        <translation>在 pelko 中分拣话题</translation>
    </message>
    <message>
        <source>Compléter ta semaine dans pelko</source>
        <translation>在 pelko 中填满你的一周</translation>
    </message>
    <message>
        <source>Ouvrir ton programme dans pelko</source>
        <translation>在 pelko 中打开计划</translation>
    </message>
</context>
<context>
    <name>PendingSource</name>
    <message>
        <source>Vidéo</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Je lis le titre, la description, les chapitres et les liens cités, pas la vidéo elle-même.</source>
        <translation>我读标题、描述、章节和引用的链接，不看视频本身。</translation>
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
        <translation>想法</translation>
    </message>
    <message>
        <source>ajouté </source>
        <translation>添加于 </translation>
    </message>
    <message>
        <source>ne se lit pas sans compte&#xa0;: je cherche le sujet ailleurs à partir de ton pourquoi.</source>
        <translation>没有账号无法阅读：我会根据你的原因在别处找这个话题。</translation>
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
        <translation>已推迟 %1 次</translation>
    </message>
</context>
<context>
    <name>Pipeline</name>
    <message>
        <source>Consigne du moteur absente de l’app.</source>
        <translation>应用里缺少引擎指令。</translation>
    </message>
    <message>
        <source>réponse du moteur illisible</source>
        <translation>引擎回复无法读取</translation>
    </message>
    <message>
        <source>Ouvrir le lien et décider s’il vaut une recherche de plus.</source>
        <translation>打开链接，决定它是否值得再搜一次。</translation>
    </message>
    <message>
        <source>Je n’ai rien pu lire sur ce sujet&#xa0;: à creuser.</source>
        <translation>关于这个话题我什么都没读到：值得深挖。</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>À chaque fouille</source>
        <translation>每次搜索</translation>
    </message>
    <message>
        <source>Seulement si urgent</source>
        <translation>仅在紧急时</translation>
    </message>
    <message>
        <source>Jamais</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Clair</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Sombre</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Terminal par défaut</source>
        <translation>默认终端</translation>
    </message>
</context>
<context>
    <name>ProgramActions</name>
    <message>
        <source>Jugé «&#xa0;%1&#xa0;».</source>
        <translation>已评为“%1”。</translation>
    </message>
    <message>
        <source>✓ Fait</source>
        <translation>✓ 完成</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>推迟</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Mis de côté</source>
        <translation>已放到一边</translation>
    </message>
    <message>
        <source>Fait</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>保留到计划</translation>
    </message>
    <message>
        <source>Remettre à trier</source>
        <translation>放回待分拣</translation>
    </message>
    <message>
        <source>Ça valait le coup&#xa0;?</source>
        <translation>值得吗？</translation>
    </message>
    <message>
        <source>Fait.</source>
        <translation>已完成。</translation>
    </message>
    <message>
        <source>Reporté en réserve.</source>
        <translation>已推迟到储备。</translation>
    </message>
    <message>
        <source>Retiré du programme.</source>
        <translation>已从计划中移除。</translation>
    </message>
    <message>
        <source>Gardé pour le programme.</source>
        <translation>已留到计划中。</translation>
    </message>
    <message>
        <source>Remis à trier.</source>
        <translation>已放回待整理。</translation>
    </message>
    <message>
        <source>Retiré de la réserve.</source>
        <translation>已从储备中移除。</translation>
    </message>
</context>
<context>
    <name>ProgramKeys</name>
    <message>
        <source>Fait</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>推迟</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>保留到计划</translation>
    </message>
    <message>
        <source>Remettre à trier</source>
        <translation>放回待分拣</translation>
    </message>
    <message>
        <source>Bof, Utile, Pépite</source>
        <translation>一般、有用、珍品</translation>
    </message>
    <message>
        <source>Un écran plus haut, plus bas</source>
        <translation>向上、向下翻一屏</translation>
    </message>
    <message>
        <source>Premier, dernier sujet</source>
        <translation>第一个、最后一个主题</translation>
    </message>
    <message>
        <source>%1 ou %2 pour réduire · après une action, le sujet suivant s’affiche</source>
        <translation>%1或 %2 缩小 · 操作后会显示下一个话题</translation>
    </message>
</context>
<context>
    <name>ProjectEditor</name>
    <message>
        <source>Retirer</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Aucun dossier</source>
        <translation>没有文件夹</translation>
    </message>
    <message>
        <source>Fouillé d’après sa description</source>
        <translation>根据描述搜索</translation>
    </message>
    <message>
        <source>Changer…</source>
        <translation>更改…</translation>
    </message>
    <message>
        <source>Choisir…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Changer de dossier</source>
        <translation>更换文件夹</translation>
    </message>
    <message>
        <source>Choisir un dossier</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Masquer</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>查看</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances · envoyé à chaque fouille</source>
        <translation>
            <numerusform>%n 个依赖 · 每次搜索都会发送</numerusform>
        </translation>
    </message>
    <message>
        <source>Pas de fichier de dépendances ici&#xa0;: rien n’est lu, il fouille d’après la phrase.</source>
        <translation>这里没有依赖文件：什么都不读，根据这句话来搜索。</translation>
    </message>
    <message>
        <source>Seul fichier lu&#xa0;: </source>
        <translation>唯一读取的文件：</translation>
    </message>
</context>
<context>
    <name>QuotaLine</name>
    <message>
        <source>Chaque fouille compte dans ton quota, comme une conversation. Par défaut, une par semaine, le lundi.</source>
        <translation>每次搜索都会计入你的额度，就像一次对话。默认每周一次，周一。</translation>
    </message>
</context>
<context>
    <name>RadiusZone</name>
    <message>
        <source>Chez toi</source>
        <translation>家里</translation>
    </message>
    <message>
        <source>Autour</source>
        <translation>周边</translation>
    </message>
    <message>
        <source>Terres inconnues</source>
        <translation>未知之地</translation>
    </message>
    <message>
        <source>SEULEMENT CHEZ TOI</source>
        <translation>只在你家</translation>
    </message>
    <message>
        <source>AUTOUR DE CHEZ TOI</source>
        <translation>你家周边</translation>
    </message>
    <message>
        <source>JUSQU’AUX TERRES INCONNUES</source>
        <translation>直到未知之地</translation>
    </message>
    <message>
        <source>Je ne regarde que tes dépendances et tes outils.</source>
        <translation>我只看你的依赖和工具。</translation>
    </message>
    <message>
        <source>Tes dépendances d’abord, puis les outils voisins et leurs alternatives.</source>
        <translation>先看你的依赖，再看相邻的工具和它们的替代品。</translation>
    </message>
    <message>
        <source>Tes dépendances, leurs voisins, et quelques découvertes hors de tes domaines.</source>
        <translation>你的依赖、它们的邻居，以及一些你领域之外的发现。</translation>
    </message>
</context>
<context>
    <name>Reflex</name>
    <message>
        <source>Les mises à jour de ta stack passent avant les nouveautés.</source>
        <translation>技术栈的更新优先于新东西。</translation>
    </message>
    <message>
        <source>tu en gardes %1 %, contre %2 % pour le reste</source>
        <translation>你保留了其中 %1 %，其余的是 %2 %</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ 备选</translation>
    </message>
    <message>
        <source>Les sujets longs attendent un créneau libre.</source>
        <translation>长话题等空档。</translation>
    </message>
    <message>
        <source>%1 t’intéresse peu en ce moment.</source>
        <translation>你最近对 %1 兴趣不大。</translation>
    </message>
    <message>
        <source>Les sujets sur %1</source>
        <translation>关于 %1 的话题</translation>
    </message>
    <message>
        <source>Les sujets de %1</source>
        <translation>%1 的话题</translation>
    </message>
    <message>
        <source>%1 valent plus pour toi que je ne le pensais.</source>
        <translation>%1 对你的价值比我想的高。</translation>
    </message>
    <message>
        <source>%1 valent moins pour toi que je ne le pensais.</source>
        <translation>%1 对你的价值比我想的低。</translation>
    </message>
    <message>
        <source>Ce qui remonte</source>
        <translation>上升的</translation>
    </message>
    <message>
        <source>Ce qui descend</source>
        <translation>下降的</translation>
    </message>
    <message>
        <source>Ce qui attend</source>
        <translation>等待中的</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets d’une heure ou plus remis à plus tard sur %1</source>
        <translation>
            <numerusform>%1 个中有 %n 个一小时以上的话题被推迟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets écartés sur %1</source>
        <translation>
            <numerusform>%1 个中放下了 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n corrections, +%1 en moyenne</source>
        <translation>
            <numerusform>%n 次修正，平均 +%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n corrections, −%1 en moyenne</source>
        <translation>
            <numerusform>%n 次修正，平均 −%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Les sujets «&#xa0;%1&#xa0;» sont souvent écartés.</source>
        <translation>“%1”类话题经常被放下。</translation>
    </message>
    <message>
        <source>%1 «&#xa0;Pas pour moi&#xa0;» sur %2</source>
        <translation>%2 个中有 %1 个“不适合我”</translation>
    </message>
    <message>
        <source>Les sujets de type «&#xa0;%1&#xa0;»</source>
        <translation>“%1”类型的话题</translation>
    </message>
</context>
<context>
    <name>ReportGeometry</name>
    <message numerus="yes">
        <source>%1 pts</source>
        <translation>
            <numerusform>%1 分</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportScreen</name>
    <message>
        <source>Ce que ta veille t’a apporté</source>
        <translation>你的观察给你带来了什么</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>回顾</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%2 中的 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n adoptés sur %1</source>
        <translation>
            <numerusform>%1 中采纳 %n</numerusform>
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
        <translation>评分 10/10，珍品</translation>
    </message>
    <message>
        <source>Note %1 sur 10</source>
        <translation>评分 %1/10</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Pas de note&#xa0;: rien n’a pu être lu</source>
        <translation>没有评分：什么都没读到</translation>
    </message>
</context>
<context>
    <name>ScreenRegistry</name>
    <message>
        <source>Réglages</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Calibrage</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Prochaine fouille</source>
        <translation>下次搜索</translation>
    </message>
</context>
<context>
    <name>SearchEngine</name>
    <message>
        <source>Erreur inattendue.</source>
        <translation>意外错误。</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté. Ouvre pelko pour te reconnecter.</source>
        <translation>%1 已退出登录。打开 pelko 重新登录。</translation>
    </message>
    <message>
        <source>Tes sujets</source>
        <translation>你的话题</translation>
    </message>
    <message>
        <source>Tes sites</source>
        <translation>你的网站</translation>
    </message>
    <message>
        <source>Lecture et tri</source>
        <translation>阅读与分拣</translation>
    </message>
    <message>
        <source>Tes captures</source>
        <translation>你的收集</translation>
    </message>
    <message>
        <source>Fouille arrêtée&#xa0;: </source>
        <translation>搜索已停止：</translation>
    </message>
    <message>
        <source>Tes sujets&#xa0;: </source>
        <translation>你的话题：</translation>
    </message>
    <message>
        <source>Tes sites&#xa0;: </source>
        <translation>你的网站：</translation>
    </message>
    <message>
        <source>Recherche des pages illisibles&#xa0;: </source>
        <translation>查找无法读取的页面：</translation>
    </message>
    <message>
        <source>Lecture et tri&#xa0;: </source>
        <translation>阅读与分拣：</translation>
    </message>
    <message>
        <source>Rien à fouiller&#xa0;: ajoute un dossier de projet ou un sujet dans Ton territoire.</source>
        <translation>没有可搜索的：在你的领地里添加一个项目文件夹或一个话题。</translation>
    </message>
</context>
<context>
    <name>SearchResults</name>
    <message>
        <source>En attente d’étude</source>
        <translation>等待研究</translation>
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
        <translation>搜索</translation>
    </message>
    <message>
        <source>Aucun sujet</source>
        <translation>没有话题</translation>
    </message>
    <message>
        <source>Fouille du %1</source>
        <translation>%1的搜索</translation>
    </message>
    <message>
        <source>Fouille en cours · %1</source>
        <translation>正在搜索 · %1</translation>
    </message>
    <message>
        <source>Première fouille à venir</source>
        <translation>第一次搜索即将开始</translation>
    </message>
    <message>
        <source>Tous les sujets de la fouille sont triés</source>
        <translation>这次搜索的话题都分拣完了</translation>
    </message>
    <message>
        <source>Environ %1 de tri · %2 de lecture</source>
        <translation>大约 %1 分拣 · %2 阅读</translation>
    </message>
    <message>
        <source>Cette semaine</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>Rempli à %1 % de tes %2</source>
        <translation>你的 %2 已填满 %1 %</translation>
    </message>
    <message>
        <source>Ce que tu as mis de côté</source>
        <translation>你放到一边的</translation>
    </message>
    <message>
        <source>Tout ce que tu as fait</source>
        <translation>你做完的全部</translation>
    </message>
    <message>
        <source>Là où le pelko a le droit de fouiner, et comment</source>
        <translation>pelko 可以在哪里翻找，以及怎么翻</translation>
    </message>
    <message>
        <source>Tes changements comptent dès la prochaine fouille · %1</source>
        <translation>你的改动从下次搜索起生效 · %1</translation>
    </message>
    <message>
        <source>Ce que ta veille t’a apporté</source>
        <translation>你的观察给你带来了什么</translation>
    </message>
    <message>
        <source>suivant ›</source>
        <translation>下一个 ›</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets au programme</source>
        <translation>
            <numerusform>计划中有 %n 个话题</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets</source>
        <translation>
            <numerusform>%n 个话题</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n 个话题待分拣</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%2 中的 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n adoptés sur %1</source>
        <translation>
            <numerusform>%1 中采纳 %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SectionSwitch</name>
    <message>
        <source>Je fouille pour toi…</source>
        <translation>我在为你搜索…</translation>
    </message>
    <message>
        <source>Pile vide.</source>
        <translation>堆已清空。</translation>
    </message>
    <message>
        <source>Tout est trié. Prochaine fouille %1.</source>
        <translation>全部分拣完了。下次搜索 %1。</translation>
    </message>
    <message>
        <source>Voir le programme</source>
        <translation>查看计划</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>立即搜索</translation>
    </message>
    <message>
        <source>Programme fini, il te reste %1.</source>
        <translation>计划完成，还剩 %1。</translation>
    </message>
    <message>
        <source>Tout ce que tu as gardé est fait. Je peux fouiller maintenant pour remplir le reste de ta semaine, sans attendre %1.</source>
        <translation>你保留的都做完了。我现在就可以搜索来填满本周剩下的时间，不用等到 %1。</translation>
    </message>
    <message>
        <source>Voir la réserve</source>
        <translation>查看备选</translation>
    </message>
    <message>
        <source>Ton programme est vide.</source>
        <translation>你的计划是空的。</translation>
    </message>
    <message>
        <source>Ce que tu gardes au tri arrive ici, rangé par urgence et par note.</source>
        <translation>分拣时保留的会来到这里，按紧急程度和评分排列。</translation>
    </message>
    <message>
        <source>Aller trier</source>
        <translation>去分拣</translation>
    </message>
    <message>
        <source>Rien en réserve.</source>
        <translation>备选里什么都没有。</translation>
    </message>
    <message>
        <source>Ta bibliothèque est vide.</source>
        <translation>你的书架是空的。</translation>
    </message>
    <message>
        <source>Les sujets que tu termines dans ton programme viennent s’y ranger.</source>
        <translation>你在计划里完成的话题会放到这里。</translation>
    </message>
    <message>
        <source>Ta liste repart de zéro.</source>
        <translation>你的列表从头开始。</translation>
    </message>
    <message>
        <source>Tes anciens sujets sont dans le fichier mis de côté, intacts. Prochaine fouille %1.</source>
        <translation>你以前的主题原封不动地留在单独保存的文件里。下次搜索 %1。</translation>
    </message>
    <message>
        <source>Les nouveaux sujets arrivent dans quelques minutes. Tu peux continuer ailleurs&#xa0;: je te préviens.</source>
        <translation>新话题几分钟后就到。你可以先去忙别的：我会告诉你。</translation>
    </message>
    <message>
        <source>Les sujets mis de côté avec «&#xa0;Plus tard&#xa0;» t’attendent ici. Je te les ressors quand ils bougent.</source>
        <translation>用“稍后”放到一边的话题在这里等你。它们有动静时我会再拿出来。</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Apparence</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Veille</source>
        <translation>观察</translation>
    </message>
    <message>
        <source>Lancement</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>收集</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
</context>
<context>
    <name>Shortcut</name>
    <message>
        <source>Espace</source>
        <translation>空格</translation>
    </message>
</context>
<context>
    <name>ShortcutsSheet</name>
    <message>
        <source>Partout</source>
        <translation>任何地方</translation>
    </message>
    <message>
        <source>À trier</source>
        <translation>待分拣</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Lancer dans %1 ou approfondir avec %2</source>
        <translation>在 %1 中开始，或用 %2 深入</translation>
    </message>
    <message>
        <source>Réserve et Bibliothèque</source>
        <translation>备选和书架</translation>
    </message>
</context>
<context>
    <name>SourceList</name>
    <message>
        <source>Sources</source>
        <translation>来源</translation>
    </message>
</context>
<context>
    <name>StartRefusal</name>
    <message>
        <source>Fermer</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Pelko ne démarre pas&#xa0;: son dossier de données est inutilisable</source>
        <translation>Pelko 无法启动：其数据文件夹无法使用</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2. Pelko y garde tes sujets et doit pouvoir y écrire. Corrige-le, puis relance Pelko.</source>
        <translation>%1：%2。Pelko 在这里保存你的主题，必须能够写入。请修复后重新启动 Pelko。</translation>
    </message>
    <message>
        <source>Un fichier occupe la place de ce dossier</source>
        <translation>此文件夹的位置上是一个文件</translation>
    </message>
    <message>
        <source>Pelko ne démarre pas&#xa0;: son dossier n’est pas protégé</source>
        <translation>Pelko 无法启动：其文件夹未受保护</translation>
    </message>
    <message>
        <source>D’autres comptes de cet ordinateur peuvent écrire dans le dossier de données de Pelko (%1)&#xa0;: ils pourraient modifier tes sujets ou empêcher Pelko de démarrer. Réserve ce dossier à ton compte (chmod 700 «&#xa0;%1&#xa0;»), puis relance Pelko.</source>
        <translation>这台电脑上的其他帐户可以写入 Pelko 的数据文件夹（%1）：他们可能更改你的主题，或让 Pelko 无法启动。请将此文件夹限定为你自己的帐户（chmod 700 “%1”），然后重新启动 Pelko。</translation>
    </message>
    <message>
        <source>Pelko tourne déjà</source>
        <translation>Pelko 已在运行</translation>
    </message>
    <message>
        <source>Un autre Pelko se sert déjà de ton dossier de données (%1), mais il ne répond pas. Attends qu’il ait fini de démarrer, ou ferme-le, puis relance Pelko.</source>
        <translation>另一个 Pelko 已在使用你的数据文件夹（%1），但没有响应。请等它启动完成，或将其关闭，然后重新启动 Pelko。</translation>
    </message>
</context>
<context>
    <name>TerminalLauncher</name>
    <message>
        <source>le terminal choisi est introuvable.</source>
        <translation>找不到所选的终端。</translation>
    </message>
    <message>
        <source>le dossier du projet est introuvable.</source>
        <translation>找不到项目文件夹。</translation>
    </message>
    <message>
        <source>Le Terminal n’a pas pu être ouvert&#xa0;: %1</source>
        <translation>无法打开终端：%1</translation>
    </message>
</context>
<context>
    <name>TerritoryEdits</name>
    <message>
        <source>un projet</source>
        <translation>一个项目</translation>
    </message>
</context>
<context>
    <name>Tier</name>
    <message>
        <source>Urgent</source>
        <translation>紧急</translation>
    </message>
    <message>
        <source>Très pertinent</source>
        <translation>非常相关</translation>
    </message>
    <message>
        <source>Pertinent</source>
        <translation>相关</translation>
    </message>
    <message>
        <source>À connaître</source>
        <translation>值得了解</translation>
    </message>
    <message>
        <source>À creuser</source>
        <translation>值得深挖</translation>
    </message>
    <message>
        <source>Urgent</source>
        <comment>plural</comment>
        <translation>紧急</translation>
    </message>
    <message>
        <source>Très pertinents</source>
        <translation>非常相关</translation>
    </message>
    <message>
        <source>Pertinents</source>
        <translation>相关</translation>
    </message>
    <message>
        <source>À connaître</source>
        <comment>plural</comment>
        <translation>值得了解</translation>
    </message>
    <message>
        <source>À creuser</source>
        <comment>plural</comment>
        <translation>值得深挖</translation>
    </message>
</context>
<context>
    <name>Topic</name>
    <message>
        <source>Sécurité</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Changement cassant</source>
        <translation>破坏性变更</translation>
    </message>
    <message>
        <source>À migrer</source>
        <translation>需要迁移</translation>
    </message>
    <message>
        <source>Amélioration</source>
        <translation>改进</translation>
    </message>
    <message>
        <source>Nouvelle API</source>
        <translation>新 API</translation>
    </message>
    <message>
        <source>Outillage</source>
        <translation>工具链</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>文章</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Outil</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>软件包</translation>
    </message>
    <message>
        <source>Produit</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Discussion</source>
        <translation>讨论</translation>
    </message>
    <message>
        <source>Annonce</source>
        <translation>公告</translation>
    </message>
    <message>
        <source>Avant le %1</source>
        <translation>%1 之前</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>紧急</translation>
    </message>
    <message>
        <source>Publié le %1</source>
        <translation>发布于 %1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
</context>
<context>
    <name>TopicFileSync</name>
    <message>
        <source>Je n’arrive pas à lire ton fichier de sujets (erreur du disque)&#xa0;: je n’écris pas par-dessus</source>
        <translation>我无法读取你的主题文件（磁盘错误）：我不会覆盖它</translation>
    </message>
    <message>
        <source>Un autre programme écrit encore ton fichier de sujets&#xa0;: je n’écris pas par-dessus</source>
        <translation>另一个程序仍在写入你的主题文件：我不会覆盖它</translation>
    </message>
    <message>
        <source>Ton dossier de données a été remplacé pendant que je tournais (une copie, une restauration)&#xa0;: je n’y écris plus. Quitte et relance Pelko pour reprendre sur ce dossier</source>
        <translation>我运行时你的数据文件夹被替换了（复制或恢复）：我不再写入其中。退出并重新启动 Pelko 以继续使用此文件夹</translation>
    </message>
    <message>
        <source>Le fichier %1 est en lecture seule</source>
        <translation>文件 %1 是只读的</translation>
    </message>
    <message>
        <source>Ton fichier de sujets est illisible et je n’ai pas pu le mettre de côté : je n’écris pas par-dessus</source>
        <translation>你的话题文件无法读取，我也没能把它另存一旁：我不会覆盖它</translation>
    </message>
</context>
<context>
    <name>TriageBar</name>
    <message>
        <source>Garder</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Pas pour moi</source>
        <translation>不适合我</translation>
    </message>
    <message>
        <source>Gardé pour le programme.</source>
        <translation>已留到计划中。</translation>
    </message>
    <message>
        <source>Mis en réserve.</source>
        <translation>已放入储备。</translation>
    </message>
    <message>
        <source>Mis de côté.</source>
        <translation>已搁置。</translation>
    </message>
</context>
<context>
    <name>TriageHint</name>
    <message>
        <source>%1 sur %2</source>
        <translation>%2 中的 %1</translation>
    </message>
</context>
<context>
    <name>UnsavedQuitSheet</name>
    <message>
        <source>%1. Si tu quittes maintenant, tes derniers changements sont perdus. Je peux réessayer, ou, puisque je ne peux rien écrire à côté de ton fichier, garder une copie de tes sujets dans %2.</source>
        <translation>%1。如果现在退出，你最近的更改将会丢失。我可以重试；或者，由于无法在你的文件旁写入任何内容，我可以把主题的副本保存在 %2。</translation>
    </message>
    <message>
        <source>Tes derniers changements ne sont pas enregistrés.</source>
        <translation>你最近的更改尚未保存。</translation>
    </message>
    <message>
        <source>%1. Si tu quittes maintenant, tes derniers changements sont perdus. Je peux réessayer, ou garder une copie de tes sujets à côté de ton fichier, dans %2.</source>
        <translation>%1。如果现在退出，你最近的更改将会丢失。我可以重试，或者在你的文件旁边（%2）保留一份主题副本。</translation>
    </message>
    <message>
        <source>L’enregistrement n’a pas fini à temps</source>
        <translation>保存未能及时完成</translation>
    </message>
    <message>
        <source>Je n’ai pas pu écrire la copie non plus&#xa0;: %1</source>
        <translation>副本也无法写入：%1</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Garder une copie</source>
        <translation>保留副本</translation>
    </message>
    <message>
        <source>Quitter quand même</source>
        <translation>仍然退出</translation>
    </message>
</context>
<context>
    <name>WeekTile</name>
    <message>
        <source>Semaine remplie ✓</source>
        <translation>本周已满 ✓</translation>
    </message>
    <message>
        <source>%1 au programme</source>
        <translation>计划中 %1 个</translation>
    </message>
    <message>
        <source>reste %1, tout au programme</source>
        <translation>剩余 %1，全部在计划中</translation>
    </message>
    <message>
        <source>programme vide</source>
        <translation>计划为空</translation>
    </message>
    <message>
        <source>Compléter ma semaine ›</source>
        <translation>填满我的一周 ›</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Ajouter un sujet, depuis n’importe quelle app</source>
        <translation>从任何应用添加话题</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>添加话题</translation>
    </message>
    <message>
        <source>Aller à une rubrique</source>
        <translation>前往某个栏目</translation>
    </message>
    <message>
        <source>Passer du menu au contenu</source>
        <translation>在菜单和内容之间切换</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>立即搜索</translation>
    </message>
    <message>
        <source>Annuler le dernier tri</source>
        <translation>撤销上一次分拣</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>%1  ou  %2</source>
        <translation>%1  或  %2</translation>
    </message>
    <message>
        <source>Ces raccourcis</source>
        <translation>这些快捷键</translation>
    </message>
</context>
<context>
    <name>Worth</name>
    <message>
        <source>Bof</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Utile</source>
        <translation>有用</translation>
    </message>
    <message>
        <source>Pépite</source>
        <translation>珍品</translation>
    </message>
</context>
<context>
    <name>pelko::app::MenuCommands</name>
    <message>
        <source>Fouiller maintenant</source>
        <translation>立即搜索</translation>
    </message>
    <message>
        <source>Rechercher des mises à jour…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Réglages…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Raccourcis clavier</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Envoyer un retour…</source>
        <translation>发送反馈…</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Annuler le tri</source>
        <translation>撤销分拣</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Masquer la barre latérale</source>
        <translation>隐藏侧边栏</translation>
    </message>
    <message>
        <source>Afficher la barre latérale</source>
        <translation>显示侧边栏</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Aller</source>
        <translation>前往</translation>
    </message>
    <message>
        <source>Fouille</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>pelko::app::Notifier</name>
    <message>
        <source>Urgent · %1</source>
        <translation>紧急 · %1</translation>
    </message>
    <message>
        <source>ta stack</source>
        <translation>你的技术栈</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Trier maintenant</source>
        <translation>立即分拣</translation>
    </message>
    <message>
        <source>Je n’ai pas pu fouiller</source>
        <translation>我没能搜索</translation>
    </message>
    <message>
        <source>Ton programme de la semaine</source>
        <translation>你本周的计划</translation>
    </message>
    <message numerus="yes">
        <source>et %n autres sujets à trier</source>
        <translation>
            <numerusform>还有 %n 个话题待分拣</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n 个话题待分拣</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets t’attendent encore. Un créneau avant le week-end&#xa0;?</source>
        <translation>
            <numerusform>还有 %n 个话题在等你。周末前抽个空？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::app::PelkoApplication</name>
    <message>
        <source>Ouvrir pelko</source>
        <translation>打开 pelko</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>添加话题</translation>
    </message>
</context>
<context>
    <name>pelko::design::ComingSoon</name>
    <message>
        <source>Bientôt ici</source>
        <translation>即将到来</translation>
    </message>
</context>
<context>
    <name>pelko::design::SourceBadge</name>
    <message>
        <source>Idée</source>
        <translation>想法</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>文件</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::AiStep</name>
    <message>
        <source>Je fouille le web pour toi.</source>
        <translation>我为你搜索网络。</translation>
    </message>
    <message>
        <source>Tu pourras toujours changer d’IA plus tard dans les Réglages.</source>
        <translation>之后随时可以在设置里更换 AI。</translation>
    </message>
    <message>
        <source>Je n’ai trouvé aucune IA sur ton ordi. Choisis celle qui va avec un compte que tu as déjà.</source>
        <translation>我在你的电脑上没找到任何 AI。选一个和你已有账号匹配的吧。</translation>
    </message>
    <message>
        <source>Continuer avec %1</source>
        <translation>用 %1 继续</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Avec laquelle de tes IA&#xa0;? Je fouille avec ton compte, comme si tu lui parlais toi-même.</source>
        <translation>用你的哪个 AI？我用你的账号搜索，就像你自己和它对话一样。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::CalibrationSheet</name>
    <message>
        <source>Ton premier tri est fait</source>
        <translation>你的第一次分拣完成了</translation>
    </message>
    <message>
        <source>PREMIER TRI</source>
        <translation>第一次分拣</translation>
    </message>
    <message>
        <source>Ces sujets étaient…</source>
        <translation>这些话题是…</translation>
    </message>
    <message>
        <source>C’est réglé</source>
        <translation>好了</translation>
    </message>
    <message>
        <source>CE QUE J’AI APPRIS</source>
        <translation>我学到了什么</translation>
    </message>
    <message>
        <source>Tout se retouche dans Ton territoire&#xa0;: rayon et réflexes.</source>
        <translation>一切都可以在你的领地里调整：半径和反射。</translation>
    </message>
    <message>
        <source>Rien de net encore&#xa0;: tes choix ne dessinent pas de règle. J’apprends à chaque tri, et tu verras mes réflexes dans Ton territoire.</source>
        <translation>还没有明确的结论：你的选择还没形成规律。我每次分拣都在学习，你会在你的领地里看到我的反射。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::GroundStep</name>
    <message>
        <source>Je fouillerai pour un</source>
        <translation>我将为这样的人搜索：</translation>
    </message>
    <message>
        <source>Ton métier</source>
        <translation>你的职业</translation>
    </message>
    <message>
        <source>Tes projets</source>
        <translation>你的项目</translation>
    </message>
    <message>
        <source>Dépose le dossier d’un projet</source>
        <translation>把项目文件夹拖到这里</translation>
    </message>
    <message>
        <source>Je lis ses dépendances pour suivre ta stack, rien d’autre.</source>
        <translation>我只读它的依赖来跟踪你的技术栈，别的都不读。</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>选择文件夹…</translation>
    </message>
    <message>
        <source>Dépose un dossier ici, ou</source>
        <translation>把文件夹拖到这里，或</translation>
    </message>
    <message>
        <source>choisis-le</source>
        <translation>选择它</translation>
    </message>
    <message>
        <source>Tes apps</source>
        <translation>你的应用</translation>
    </message>
    <message>
        <source>clique pour écarter</source>
        <translation>点击以排除</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Lancer la première fouille</source>
        <translation>开始第一次搜索</translation>
    </message>
    <message>
        <source>Montre-moi tes projets</source>
        <translation>给我看看你的项目</translation>
    </message>
    <message>
        <source>Voilà ce que j’ai trouvé</source>
        <translation>这是我找到的</translation>
    </message>
    <message>
        <source>Ajoute au moins un sujet ou un projet</source>
        <translation>至少添加一个话题或一个项目</translation>
    </message>
    <message>
        <source>%1 sur 6 · au-delà, la fouille se dilue</source>
        <translation>%1/6 · 再多搜索就会被稀释</translation>
    </message>
    <message>
        <source>Retire un sujet pour en ajouter un</source>
        <translation>先去掉一个话题再添加</translation>
    </message>
    <message>
        <source>Ajoute un sujet ou une envie…</source>
        <translation>添加一个话题或想法…</translation>
    </message>
    <message>
        <source>aucun fichier de dépendances</source>
        <translation>没有依赖文件</translation>
    </message>
    <message>
        <source>Retirer %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>Choisis les dossiers de tes projets. Je lis seulement leurs fichiers de dépendances.</source>
        <translation>选择你的项目文件夹。我只读它们的依赖文件。</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>添加</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances suivies</source>
        <translation>
            <numerusform>跟踪 %n 个依赖</numerusform>
        </translation>
    </message>
    <message>
        <source>Dépose leurs dossiers&#xa0;: je lis leurs dépendances pour suivre ta stack, rien d’autre.</source>
        <translation>把它们的文件夹拖进来：我只读依赖来跟踪你的技术栈，别的都不读。</translation>
    </message>
    <message>
        <source>Lu sur ton ordi. Voilà où je chercherai&#xa0;: retire ce qui ne compte pas, ajoute ce qui manque.</source>
        <translation>已在你的电脑上读取。这是我要搜索的地方：去掉不重要的，加上缺少的。</translation>
    </message>
    <message>
        <source>ton envie</source>
        <translation>你的想法</translation>
    </message>
    <message>
        <source>%1 ajouté à tes sujets</source>
        <translation>已将 %1 添加到你的话题</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::ReadyStep</name>
    <message>
        <source>Rien de solide cette fois. Je refouille lundi.</source>
        <translation>这次没有靠谱的东西。我周一再搜。</translation>
    </message>
    <message>
        <source>Ouvrir pelko</source>
        <translation>打开 pelko</translation>
    </message>
    <message numerus="yes">
        <source>Voir les %n sujets</source>
        <translation>
            <numerusform>查看 %n 个话题</numerusform>
        </translation>
    </message>
    <message>
        <source>La fouille s’est arrêtée en route.</source>
        <translation>搜索在中途停下了。</translation>
    </message>
    <message>
        <source>La première fouille n’a pas abouti.</source>
        <translation>第一次搜索没有成功。</translation>
    </message>
    <message>
        <source>C’est prêt.</source>
        <translation>准备好了。</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Choisir une autre IA</source>
        <translation>选择另一个 AI</translation>
    </message>
    <message>
        <source>Ouvrir pelko quand même</source>
        <translation>仍然打开 pelko</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets t’attendent dans À trier. Tu les tries au clavier&#xa0;: G, L, X.</source>
        <translation>
            <numerusform>有 %n 个话题在待分拣里等你。用键盘分拣：G、L、X。</numerusform>
        </translation>
    </message>
    <message>
        <source>Ton IA n’est pas prête&#xa0;: vérifie qu’elle est installée et connectée.</source>
        <translation>你的 AI 还没准备好：检查它是否已安装并登录。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::SearchingStep</name>
    <message>
        <source>Ensuite, je fouille seul chaque lundi à 8:00.</source>
        <translation>之后，我会在每周一 8:00 自己搜索。</translation>
    </message>
    <message>
        <source>Je fouille pour toi</source>
        <translation>我在为你搜索</translation>
    </message>
    <message>
        <source>En général quelques minutes par projet%1. Je te préviens quand c’est prêt.</source>
        <translation>通常每个项目几分钟%1。好了我会告诉你。</translation>
    </message>
</context>
<context>
    <name>pelko::base::FileWrite</name>
    <message>
        <source>Pelko n’a pas le droit d’écrire à cet endroit</source>
        <translation>Pelko 无权在此处写入</translation>
    </message>
    <message>
        <source>Le disque est en lecture seule</source>
        <translation>磁盘是只读的</translation>
    </message>
    <message>
        <source>Le disque a signalé une erreur de lecture ou d’écriture</source>
        <translation>磁盘报告了读写错误</translation>
    </message>
    <message>
        <source>Le dossier des données n’existe plus à cet endroit</source>
        <translation>数据文件夹已不在该位置</translation>
    </message>
    <message>
        <source>Le chemin du fichier n’est pas utilisable</source>
        <translation>文件路径不可用</translation>
    </message>
    <message>
        <source>Le système manque de ressources pour ouvrir le fichier</source>
        <translation>系统资源不足，无法打开文件</translation>
    </message>
    <message>
        <source>Erreur du système (%1)</source>
        <translation>系统错误（%1）</translation>
    </message>
    <message>
        <source>Plus de place sur le disque</source>
        <translation>磁盘空间已满</translation>
    </message>
    <message>
        <source>Écriture interrompue sans raison donnée par le système</source>
        <translation>写入中断，系统没有给出原因</translation>
    </message>
</context>
<context>
    <name>pelko::base::Updater</name>
    <message>
        <source>Tu es à jour</source>
        <translation>你已是最新版本</translation>
    </message>
    <message>
        <source>pelko %1 est la dernière version.</source>
        <translation>pelko %1 是最新版本。</translation>
    </message>
    <message>
        <source>La mise à jour n’a pas pu s’installer</source>
        <translation>更新无法安装</translation>
    </message>
    <message>
        <source>pelko reste dans sa version actuelle. Je réessaierai à la prochaine vérification.</source>
        <translation>pelko 保持当前版本。下次检查时我会再试。</translation>
    </message>
    <message>
        <source>Je n’ai pas pu vérifier les mises à jour</source>
        <translation>我没能检查更新</translation>
    </message>
    <message>
        <source>Vérifie ta connexion à Internet, puis réessaie.</source>
        <translation>检查你的网络连接，然后重试。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::AccuracyCard</name>
    <message>
        <source>Le pelko apprend de toi</source>
        <translation>pelko 在向你学习</translation>
    </message>
    <message>
        <source>Surestime</source>
        <translation>高估</translation>
    </message>
    <message>
        <source>Sous-estime</source>
        <translation>低估</translation>
    </message>
    <message>
        <source>vise juste</source>
        <translation>很准</translation>
    </message>
    <message>
        <source>Écart moyen entre ma note et la tienne, sur tes corrections et tes Bof / Utile / Pépite</source>
        <translation>我的评分和你的评分之间的平均偏差，基于你的修正和你的一般 / 有用 / 珍品</translation>
    </message>
    <message numerus="yes">
        <source>d’écart avec tes notes, sur %n sujets</source>
        <translation>
            <numerusform>与你的评分的偏差，基于 %n 个话题</numerusform>
        </translation>
    </message>
    <message>
        <source>Par rapport à %1&#xa0;: %2</source>
        <translation>与 %1 相比：%2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::DomainTimeCard</name>
    <message>
        <source>Le remplacer ›</source>
        <translation>替换 ›</translation>
    </message>
    <message>
        <source> réglé à %1, aucun sujet traité sur la période.</source>
        <translation> 设为 %1，这段时间没有处理任何话题。</translation>
    </message>
    <message>
        <source>Rien de gardé sur la période.</source>
        <translation>这段时间没有保留任何东西。</translation>
    </message>
    <message>
        <source>Tes domaines&#xa0;: prévu et réel</source>
        <translation>你的领域：计划与实际</translation>
    </message>
    <message>
        <source>1 case = 1 h · trait&#xa0;: prévu</source>
        <translation>1 格 = 1 小时 · 线：计划</translation>
    </message>
    <message>
        <source>1 case = %1 h · trait&#xa0;: prévu</source>
        <translation>1 格 = %1 小时 · 线：计划</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2 sur %3</source>
        <translation>%1：%3 中的 %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::GemsCard</name>
    <message>
        <source>Tout voir dans la Bibliothèque ›</source>
        <translation>在书架里查看全部 ›</translation>
    </message>
    <message>
        <source>Tes pépites</source>
        <translation>你的珍品</translation>
    </message>
    <message>
        <source>adopté dans %1</source>
        <translation>在 %1 中采纳</translation>
    </message>
    <message>
        <source>%1 sur la période</source>
        <translation>这段时间 %1</translation>
    </message>
    <message>
        <source>Tes pépites · %1</source>
        <translation>你的珍品 · %1</translation>
    </message>
    <message>
        <source>★ Pépite</source>
        <translation>★ 珍品</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::RegularityCard</name>
    <message>
        <source>Régularité</source>
        <translation>规律性</translation>
    </message>
    <message>
        <source>autres jours</source>
        <translation>其他日子</translation>
    </message>
    <message>
        <source>/ sem.</source>
        <translation>/ 周</translation>
    </message>
    <message numerus="yes">
        <source>%n semaines</source>
        <translation>
            <numerusform>%n 周</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::ReportCard</name>
    <message>
        <source>ÇA MONTE</source>
        <translation>上升中</translation>
    </message>
    <message>
        <source>À SURVEILLER</source>
        <translation>值得关注</translation>
    </message>
    <message>
        <source>Rien de marquant cette période.</source>
        <translation>这段时间没什么突出的。</translation>
    </message>
    <message>
        <source>Rien à signaler.</source>
        <translation>没什么可说的。</translation>
    </message>
    <message>
        <source>Part de tes décisions qui suivent ma note&#xa0;: gardé à 6 et plus, écarté en dessous.</source>
        <translation>你的决定中跟随我评分的比例：6 分及以上保留，以下放下。</translation>
    </message>
    <message>
        <source>Marque «&#xa0;Pépite&#xa0;» les sujets qui valaient vraiment le coup, dans la Bibliothèque&#xa0;: ils apparaîtront ici.</source>
        <translation>在书架里把真正值得的话题标为“珍品”：它们会出现在这里。</translation>
    </message>
    <message>
        <source>d’affilée. Un pétale par jour&#xa0;: sa longueur = ton temps moyen ce jour-là, sur 4 semaines.</source>
        <translation>连续。每天一片花瓣：长度 = 你那天的平均时间，按 4 周计算。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::ReportPending</name>
    <message>
        <source>Ton premier bilan arrive bientôt.</source>
        <translation>你的第一次回顾马上就来。</translation>
    </message>
    <message>
        <source>Voir un bilan d’exemple</source>
        <translation>查看示例回顾</translation>
    </message>
    <message numerus="yes">
        <source>Il me faut au moins %n sujets faits pour te dire quelque chose de juste.</source>
        <translation>
            <numerusform>至少需要 %n 个完成的话题，我才能告诉你准确的东西。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets faits sur %1</source>
        <translation>
            <numerusform>%1 个中完成了 %n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::TrendsCard</name>
    <message>
        <source>Tendances</source>
        <translation>趋势</translation>
    </message>
</context>
<context>
    <name>pelko::share::ProjectChip</name>
    <message>
        <source>Choisi</source>
        <translation>已选择</translation>
    </message>
</context>
<context>
    <name>pelko::share::ProjectChips</name>
    <message>
        <source>Pour quel projet&#xa0;?</source>
        <translation>哪个项目？</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareCommandLine</name>
    <message>
        <source>Il manque le titre après --title.</source>
        <translation>--title 后面缺少标题。</translation>
    </message>
    <message>
        <source>Option inconnue&#xa0;: %1</source>
        <translation>未知选项：%1</translation>
    </message>
    <message>
        <source>Utilisation&#xa0;: pelko-share [--title TITRE] LIEN|FICHIER|TEXTE…
Garde une page, un fichier ou un texte pour la prochaine fouille de pelko.
Un texte peut aussi arriver sur l’entrée standard&#xa0;: echo &quot;…&quot; | pelko-share

  --title TITRE   le titre de ce que tu partages
  -h, --help      affiche cette aide
</source>
        <translation>用法：pelko-share [--title 标题] 链接|文件|文本…
为 pelko 的下次搜索保存一个网页、文件或文本。
文本也可以来自标准输入：echo &quot;…&quot; | pelko-share

  --title 标题    你分享的内容的标题
  -h, --help      显示此帮助
</translation>
    </message>
    <message>
        <source>%1 est un dossier&#xa0;: je ne partage que des liens, des fichiers et du texte.</source>
        <translation>%1 是一个文件夹：我只分享链接、文件和文字。</translation>
    </message>
    <message>
        <source>%1 n’est pas un fichier ordinaire&#xa0;: je ne le lis pas et ne le partage pas.</source>
        <translation>%1 不是普通文件：我不会读取，也不会分享它。</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareModel</name>
    <message>
        <source>Je n’ai pas pu le transmettre à pelko. Ouvre pelko une fois, puis réessaie.</source>
        <translation>我没能把它交给 pelko。先打开一次 pelko，然后重试。</translation>
    </message>
    <message>
        <source>Ton disque est plein&#xa0;: je n’ai pas pu le garder pour pelko. Libère un peu de place, puis réessaie.</source>
        <translation>你的磁盘满了：我没能为 pelko 存下它。腾出一点空间，然后重试。</translation>
    </message>
    <message>
        <source>C’est trop long pour pelko (plus de 8 Mo)&#xa0;: raccourcis ton pourquoi, puis réessaie.</source>
        <translation>这对 pelko 来说太长了（超过 8 MB）：把你的理由写短一点，然后重试。</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareSheet</name>
    <message>
        <source>pelko — À étudier à la prochaine fouille</source>
        <translation>pelko — 下次搜索时研究</translation>
    </message>
    <message>
        <source>À étudier à la prochaine fouille</source>
        <translation>下次搜索时研究</translation>
    </message>
    <message>
        <source>J’ai aussi le texte de la page, tel que tu le vois.</source>
        <translation>我也有这个页面的文字，和你看到的一样。</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Dépose ici un lien, un fichier ou un texte.</source>
        <translation>把链接、文件或文本拖到这里。</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)&#xa0;: ce que tu veux en tirer</source>
        <translation>为什么？（可选）：你想从中得到什么</translation>
    </message>
</context>
<context>
    <name>pelko::share::StandardInput</name>
    <message>
        <source>Le texte reçu sur l’entrée standard dépasse %1 Mo&#xa0;: je ne le partage pas.</source>
        <translation>从标准输入收到的文字超过了 %1 MB：我不会分享它。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::NextSearchPanel</name>
    <message>
        <source>Prochaine fouille</source>
        <translation>下次搜索</translation>
    </message>
    <message>
        <source>Changer les jours et l’heure</source>
        <translation>更改日期和时间</translation>
    </message>
    <message>
        <source>Ce que je fouille</source>
        <translation>我搜索的内容</translation>
    </message>
    <message>
        <source>Ton territoire ›</source>
        <translation>你的领地 ›</translation>
    </message>
    <message>
        <source>Tout étudier maintenant</source>
        <translation>全部立即研究</translation>
    </message>
    <message>
        <source>Colle un lien ou tape une idée…</source>
        <translation>粘贴链接或输入一个想法…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Rien en attente.</source>
        <translation>没有待办。</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>FOUILLE EN COURS</source>
        <translation>正在搜索</translation>
    </message>
    <message>
        <source>PROCHAINE FOUILLE</source>
        <translation>下次搜索</translation>
    </message>
    <message>
        <source>En cours…</source>
        <translation>进行中…</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>立即搜索</translation>
    </message>
    <message>
        <source>Ce que tu m’as confié · %1</source>
        <translation>你交给我的 · %1</translation>
    </message>
    <message>
        <source>Tes apps</source>
        <translation>你的应用</translation>
    </message>
    <message>
        <source>Choisir les apps et les outils dont je tiens compte</source>
        <translation>选择我要考虑的应用和工具</translation>
    </message>
    <message>
        <source>Rayon</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>clique pour écarter</source>
        <translation>点击以排除</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances</source>
        <translation>
            <numerusform>%n 个依赖</numerusform>
        </translation>
    </message>
    <message>
        <source>Un lien, un fichier ou une idée à creuser&#xa0;: ajoute-le ici, avec &lt;b&gt;%1&lt;/b&gt; ou depuis l’icône de pelko. Je l’étudierai à cette fouille.</source>
        <translation>想深挖的链接、文件或想法：用 &lt;b&gt;%1&lt;/b&gt; 或 pelko 图标添加到这里。我会在这次搜索时研究。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::PendingRow</name>
    <message>
        <source>Étudier</source>
        <translation>研究</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>L’étudier maintenant, sans attendre la fouille</source>
        <translation>现在就研究，不等搜索</translation>
    </message>
    <message>
        <source>Sans projet</source>
        <translation>无项目</translation>
    </message>
    <message>
        <source>+ Ajouter un pourquoi</source>
        <translation>+ 添加原因</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? ce que tu veux en tirer</source>
        <translation>为什么？你想从中得到什么</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::ScheduleEditor</name>
    <message>
        <source>Passages du pelko</source>
        <translation>pelko 的巡查</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Heure de la fouille</source>
        <translation>搜索时间</translation>
    </message>
</context>
<context>
    <name>pelko::ui::capture::MenuBarPanel</name>
    <message>
        <source>  Ajouter un sujet</source>
        <translation>  添加话题</translation>
    </message>
    <message>
        <source>Ouvrir pelko</source>
        <translation>打开 pelko</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Un lien vient d’être copié</source>
        <translation>刚刚复制了一个链接</translation>
    </message>
    <message>
        <source>pelko ne le lit que si tu le colles</source>
        <translation>只有你粘贴时 pelko 才会读</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Colle, glisse ou tape une idée…</source>
        <translation>粘贴、拖入或输入一个想法…</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Je l’étudie à la prochaine fouille.</source>
        <translation>我会在下次搜索时研究它。</translation>
    </message>
    <message>
        <source>Étudier maintenant</source>
        <translation>立即研究</translation>
    </message>
    <message>
        <source>Aucun projet</source>
        <translation>无项目</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)&#xa0;: ce que tu veux en tirer</source>
        <translation>为什么？（可选）：你想从中得到什么</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;?</source>
        <translation>为什么？</translation>
    </message>
    <message>
        <source>Ajouté&#xa0;: %1</source>
        <translation>已添加：%1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AddToolPopover</name>
    <message>
        <source>Un outil que tu utilises</source>
        <translation>你用的一个工具</translation>
    </message>
    <message>
        <source>Canva, Notion, Miro…</source>
        <translation>Canva、Notion、Miro…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Même s’il n’est pas installé&#xa0;: un site, une app web…</source>
        <translation>即使没有安装：一个网站、一个网页应用…</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AgentSetupTile</name>
    <message>
        <source>Installer</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Autoriser pelko</source>
        <translation>授权 pelko</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Rouvrir la page</source>
        <translation>重新打开页面</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Copier les commandes</source>
        <translation>复制命令</translation>
    </message>
    <message>
        <source>En attente…</source>
        <translation>等待中…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>已登录</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AppsGrid</name>
    <message>
        <source>Tes apps et outils</source>
        <translation>你的应用和工具</translation>
    </message>
    <message>
        <source>Le retirer</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Ajouter un outil</source>
        <translation>添加工具</translation>
    </message>
    <message>
        <source>Le reprendre</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>L’écarter</source>
        <translation>排除</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefPending</name>
    <message>
        <source>Je n’ai pas pu écrire la fiche.</source>
        <translation>我没能写出笔记。</translation>
    </message>
    <message>
        <source>Les sources n’ont pas répondu, ou ton IA non plus.</source>
        <translation>来源没有回应，你的 AI 也没有。</translation>
    </message>
    <message>
        <source>J’écris la fiche de lecture…</source>
        <translation>我在写阅读笔记…</translation>
    </message>
    <message>
        <source>Je relis les sources · environ une minute</source>
        <translation>我在重读来源 · 大约一分钟</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefReading</name>
    <message>
        <source>SUR CETTE FICHE</source>
        <translation>本篇内容</translation>
    </message>
    <message>
        <source>%1 de lecture</source>
        <translation>阅读 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sources relues</source>
        <translation>
            <numerusform>已核对 %n 个来源</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefView</name>
    <message>
        <source>L’essentiel</source>
        <translation>要点</translation>
    </message>
    <message>
        <source>Le détail</source>
        <translation>细节</translation>
    </message>
    <message>
        <source>Pour %1</source>
        <translation>对 %1</translation>
    </message>
    <message>
        <source>Pour toi</source>
        <translation>对你</translation>
    </message>
    <message>
        <source>Ce qui reste flou</source>
        <translation>仍不清楚的</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Fiche de lecture · %1</source>
        <translation>阅读笔记 · %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sources relues</source>
        <translation>
            <numerusform>已核对 %n 个来源</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CorrectionEditor</name>
    <message>
        <source>TA NOTE</source>
        <translation>你的评分</translation>
    </message>
    <message>
        <source>Ou dis-le avec tes mots…</source>
        <translation>或者用你自己的话说…</translation>
    </message>
    <message>
        <source>Retirer ma note</source>
        <translation>移除我的评分</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Combien ça vaut pour toi&#xa0;?</source>
        <translation>它对你值多少？</translation>
    </message>
    <message>
        <source>Le pelko a mis %1. Ta note ne change rien à ce sujet-ci&#xa0;: elle lui apprend à mieux noter les prochains.</source>
        <translation>pelko 给了 %1。你的评分不会改变这个话题：它会教它更好地给下一个评分。</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)</source>
        <translation>为什么？（可选）</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CriteriaRow</name>
    <message>
        <source>Pourquoi cette note</source>
        <translation>为什么是这个评分</translation>
    </message>
    <message>
        <source>Impact</source>
        <translation>影响</translation>
    </message>
    <message>
        <source>Utilisable</source>
        <translation>可用性</translation>
    </message>
    <message>
        <source>Nouveauté</source>
        <translation>新颖度</translation>
    </message>
    <message>
        <source>Fiabilité</source>
        <translation>可靠性</translation>
    </message>
    <message>
        <source>Donne ta propre note&#xa0;: le pelko en tient compte aux prochaines fouilles</source>
        <translation>给出你自己的评分：pelko 会在下次搜索时考虑</translation>
    </message>
    <message>
        <source>Ta note&#xa0;: %1</source>
        <translation>你的评分：%1</translation>
    </message>
    <message>
        <source>Pas d’accord&#xa0;?</source>
        <translation>不同意？</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CriterionGauge</name>
    <message>
        <source>%1 %2 sur 5</source>
        <translation>%1 %2 / 5</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::DeepenButton</name>
    <message>
        <source>Copié · colle-le avec %1</source>
        <translation>已复制 · 用 %1 粘贴</translation>
    </message>
    <message>
        <source>Approfondir avec Claude</source>
        <translation>用 Claude 深入</translation>
    </message>
    <message>
        <source>Approfondir avec ChatGPT</source>
        <translation>用 ChatGPT 深入</translation>
    </message>
    <message>
        <source>Lancer dans Claude Code</source>
        <translation>在 Claude Code 中开始</translation>
    </message>
    <message>
        <source>Lancer dans Codex</source>
        <translation>在 Codex 中开始</translation>
    </message>
    <message>
        <source>Ouvre le terminal dans le dossier du projet.</source>
        <translation>在项目文件夹里打开终端。</translation>
    </message>
    <message>
        <source>le terminal ne répond pas.</source>
        <translation>终端没有响应。</translation>
    </message>
    <message>
        <source>ce dossier est fermé dans ton territoire.</source>
        <translation>这个文件夹在你的领地里是关闭的。</translation>
    </message>
    <message>
        <source>le terminal choisi est introuvable.</source>
        <translation>找不到所选的终端。</translation>
    </message>
    <message>
        <source>Lancement impossible</source>
        <translation>无法启动</translation>
    </message>
    <message>
        <source>Aucun navigateur ne s’est ouvert</source>
        <translation>没有打开浏览器</translation>
    </message>
    <message>
        <source>Le sujet est copié. Ouvre %1 dans ton navigateur, puis colle-le avec %2.</source>
        <translation>主题已复制。请在浏览器中打开 %1，然后用 %2 粘贴。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Copie le sujet et ouvre une conversation&#xa0;: colle-le, rien ne part sans toi.</source>
        <translation>复制话题并打开一个对话：粘贴它，没有你什么都不会发出去。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::KeyedButton</name>
    <message>
        <source>Touche %1</source>
        <translation>按键 %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::ScoreChip</name>
    <message>
        <source>La note du pelko</source>
        <translation>pelko 的评分</translation>
    </message>
    <message>
        <source>%1 sur 10</source>
        <translation>%1/10</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::SiteChip</name>
    <message>
        <source>Sur mon réseau (chez moi, au bureau)</source>
        <translation>在我的网络里（家里、办公室）</translation>
    </message>
    <message>
        <source>· sur ton réseau</source>
        <translation>· 在你的网络里</translation>
    </message>
    <message>
        <source>Retirer %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>je regarde…</source>
        <translation>正在看…</translation>
    </message>
    <message>
        <source>· je lis ses nouveautés</source>
        <translation>· 我读它的更新</translation>
    </message>
    <message>
        <source>· je cherche dedans</source>
        <translation>· 我在里面搜索</translation>
    </message>
    <message>
        <source>· injoignable, je réessaie à la prochaine fouille</source>
        <translation>· 连不上，下次搜索时再试</translation>
    </message>
    <message>
        <source>· je regarde à la prochaine fouille</source>
        <translation>· 下次搜索时再看</translation>
    </message>
    <message>
        <source>Je n’ai pas pu joindre ce site pour trouver ses nouveautés&#xa0;: je réessaie à la prochaine fouille.</source>
        <translation>我没能连上这个网站来找更新：下次搜索时再试。</translation>
    </message>
    <message>
        <source>Ce site publie ses nouveautés&#xa0;: je les lis toutes à chaque fouille, sans passer par ton IA.</source>
        <translation>这个网站会发布更新：每次搜索我都会全部读取，不经过你的 AI。</translation>
    </message>
    <message>
        <source>Ce site ne publie pas ses nouveautés&#xa0;: ton IA cherche dedans en premier.</source>
        <translation>这个网站不发布更新：你的 AI 会先在里面搜索。</translation>
    </message>
    <message>
        <source>Sur ton réseau&#xa0;: je le lis même s’il n’est pas sur internet.</source>
        <translation>在你的网络里：就算不在互联网上我也会读。</translation>
    </message>
    <message>
        <source>Il est chez toi ou au bureau&#xa0;? Dis-le-moi d’un clic droit&#xa0;: «&#xa0;Sur mon réseau&#xa0;».</source>
        <translation>它在你家或办公室？右键告诉我：「在我的网络里」。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TopicHeader</name>
    <message>
        <source>Titre et description seulement</source>
        <translation>仅标题和描述</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TopicInspector</name>
    <message>
        <source>Pourquoi pour toi</source>
        <translation>为什么和你有关</translation>
    </message>
    <message>
        <source>Premier pas</source>
        <translation>第一步</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TriageCard</name>
    <message>
        <source>Pourquoi pour toi</source>
        <translation>为什么和你有关</translation>
    </message>
    <message>
        <source>Premier pas</source>
        <translation>第一步</translation>
    </message>
    <message>
        <source>En détail</source>
        <translation>详细</translation>
    </message>
    <message>
        <source>Ce que ça change</source>
        <translation>带来的变化</translation>
    </message>
    <message>
        <source>Effort et risques</source>
        <translation>工作量与风险</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>来源</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TriageHint</name>
    <message>
        <source>Annuler</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Premier tri</source>
        <translation>第一次分拣</translation>
    </message>
    <message>
        <source>Noté&#xa0;: </source>
        <translation>记下了：</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TrustLine</name>
    <message>
        <source>J’envoie à %1 seulement ça&#xa0;: le fichier de dépendances de chaque projet, le nom de tes apps, tes sujets, tes sites et tes notes. Rien d’autre de ton ordi.</source>
        <translation>我只发给 %1 这些：每个项目的依赖文件、你的应用名称、你的话题、你的网站和你的备注。你电脑上的其他东西都不发。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TrustedSitesRow</name>
    <message>
        <source>Tes sites de référence</source>
        <translation>你的参考网站</translation>
    </message>
    <message>
        <source>Je les regarde en premier à chaque fouille, puis j’élargis au reste du web.</source>
        <translation>每次搜索我都先看它们，再扩展到网络的其他地方。</translation>
    </message>
    <message>
        <source>Un site que tu lis souvent…</source>
        <translation>一个你常读的网站…</translation>
    </message>
    <message>
        <source>Un site que tu lis souvent</source>
        <translation>一个你常读的网站</translation>
    </message>
    <message>
        <source>Ce site est déjà dans ta liste</source>
        <translation>这个网站已经在你的列表里了</translation>
    </message>
    <message>
        <source>%1 ajouté&#xa0;: %2</source>
        <translation>已添加 %1：%2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::feedback::FeedbackForm</name>
    <message>
        <source>Retirer l’image</source>
        <translation>移除图片</translation>
    </message>
    <message>
        <source>Envoyer un retour</source>
        <translation>发送反馈</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Sujet du retour</source>
        <translation>反馈主题</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Capturer pelko</source>
        <translation>截取 pelko</translation>
    </message>
    <message>
        <source>Ajouter des images…</source>
        <translation>添加图片…</translation>
    </message>
    <message>
        <source>Joindre la version de pelko, du système et l’IA utilisée</source>
        <translation>附上 pelko 和系统的版本，以及所用的 AI</translation>
    </message>
    <message>
        <source>Aucun sujet, aucun fichier.</source>
        <translation>没有主题，没有文件。</translation>
    </message>
    <message>
        <source>Envoyer avec</source>
        <translation>发送方式</translation>
    </message>
    <message>
        <source>Messagerie</source>
        <translation>邮件应用</translation>
    </message>
    <message>
        <source>Préparer l’e-mail</source>
        <translation>准备邮件</translation>
    </message>
    <message>
        <source>Joindre des images</source>
        <translation>附加图片</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic *.avif)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic *.avif)</translation>
    </message>
    <message>
        <source>Joindre</source>
        <translation>附加</translation>
    </message>
    <message>
        <source>Préparer l’e-mail (%1)</source>
        <translation>准备邮件（%1）</translation>
    </message>
    <message>
        <source>Ce qui marche, ce qui coince, ce qui manque&#xa0;: tout aide. Le message s’ouvre prêt, tu l’envoies toi-même.</source>
        <translation>好用的、卡住的、缺少的：都有帮助。消息会准备好打开，由你自己发送。</translation>
    </message>
    <message>
        <source>Ou glisse des images ici. «&#xa0;Capturer pelko&#xa0;» joint la fenêtre de pelko telle qu’elle était à l’ouverture de ce formulaire.</source>
        <translation>或者把图片拖到这里。“截取 pelko”会附上打开这个表单时 pelko 窗口的样子。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::inbox::DecisionGhost</name>
    <message>
        <source>Gardé · Programme</source>
        <translation>已保留 · 计划</translation>
    </message>
    <message>
        <source>Plus tard · Réserve</source>
        <translation>稍后 · 备选</translation>
    </message>
    <message>
        <source>Écarté</source>
        <translation>已放下</translation>
    </message>
</context>
<context>
    <name>pelko::ui::inbox::TriageBar</name>
    <message>
        <source>Touche %1</source>
        <translation>按键 %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::MainWindow</name>
    <message>
        <source>Période</source>
        <translation>时段</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>添加话题</translation>
    </message>
    <message>
        <source>Ajouter un sujet (%1)</source>
        <translation>添加话题 (%1)</translation>
    </message>
    <message>
        <source>Carte agrandie</source>
        <translation>卡片已放大</translation>
    </message>
    <message>
        <source>Carte réduite</source>
        <translation>卡片已缩小</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::SearchField</name>
    <message>
        <source>Rechercher</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Effacer la recherche</source>
        <translation>清除搜索</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::SearchResults</name>
    <message>
        <source>Résultats de la recherche</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>Ni dans la pile, ni au programme, ni en réserve, ni dans la bibliothèque.</source>
        <translation>不在堆里，不在计划里，不在备选里，也不在书架上。</translation>
    </message>
    <message>
        <source>Effacer la recherche</source>
        <translation>清除搜索</translation>
    </message>
    <message>
        <source>Aucun sujet pour «&#xa0;%1&#xa0;».</source>
        <translation>没有关于“%1”的话题。</translation>
    </message>
    <message>
        <source>Ajouter «&#xa0;%1&#xa0;» à fouiller</source>
        <translation>把“%1”加入搜索</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets trouvés</source>
        <translation>
            <numerusform>找到 %n 个话题</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::ShortcutsSheet</name>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Raccourcis clavier</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::Sidebar</name>
    <message>
        <source>Rubriques</source>
        <translation>栏目</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Réglages (%1)</source>
        <translation>设置 (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n 个话题待分拣</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets au programme</source>
        <translation>
            <numerusform>计划中有 %n 个话题</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets en réserve</source>
        <translation>
            <numerusform>备选中有 %n 个话题</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets faits</source>
        <translation>
            <numerusform>已完成 %n 个话题</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::WeekRing</name>
    <message>
        <source>%1 % de la semaine</source>
        <translation>本周的 %1 %</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::WeekTile</name>
    <message>
        <source>Ta semaine</source>
        <translation>你的一周</translation>
    </message>
    <message>
        <source>Fouille en cours</source>
        <translation>正在搜索</translation>
    </message>
    <message>
        <source>Prochaine fouille</source>
        <translation>下次搜索</translation>
    </message>
    <message>
        <source>Ta semaine&#xa0;: %1, %2</source>
        <translation>你的一周：%1，%2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::ActionCapsule</name>
    <message>
        <source>Touche %1</source>
        <translation>按键 %1</translation>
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
        <translation>已读 %1</translation>
    </message>
    <message>
        <source>%1 prévues</source>
        <translation>计划 %1</translation>
    </message>
    <message>
        <source>%1 libres</source>
        <translation>空闲 %1</translation>
    </message>
    <message>
        <source>sur %1</source>
        <translation>共 %1</translation>
    </message>
    <message numerus="yes">
        <source> · %n passent à la semaine prochaine</source>
        <translation>
            <numerusform> · %n 个移到下周</numerusform>
        </translation>
    </message>
    <message>
        <source>Budget de la semaine</source>
        <translation>本周预算</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::ProgramTimeline</name>
    <message>
        <source>Fin du programme · %1 de marge</source>
        <translation>计划结束 · 余量 %1</translation>
    </message>
    <message>
        <source>SEMAINE PROCHAINE</source>
        <translation>下周</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::UrgentTag</name>
    <message>
        <source>URGENT</source>
        <translation>紧急</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::AppearancePane</name>
    <message>
        <source>Apparence</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>强调色</translation>
    </message>
    <message>
        <source>La couleur des priorités et de l’action principale. Les galeries se recomposent pour ne jamais s’y confondre.</source>
        <translation>优先级和主要操作的颜色。画廊会重新排列，绝不与它混淆。</translation>
    </message>
    <message>
        <source>Langue du système</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Celle de l’interface et des résumés que j’écris. Les sujets gardent la langue de leur source.</source>
        <translation>界面和我写的摘要所用的语言。话题保留其来源的语言。</translation>
    </message>
    <message>
        <source>pelko doit redémarrer pour changer de langue.</source>
        <translation>pelko 需要重启才能切换语言。</translation>
    </message>
    <message>
        <source>Redémarrer</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>pelko n’a pas pu redémarrer. Quitte-le et rouvre-le pour changer de langue.</source>
        <translation>pelko 没能重启。退出后重新打开即可切换语言。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::CapturePane</name>
    <message>
        <source>Rétablir</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Ouvre la capture depuis n’importe quelle app. Change-le s’il entre en conflit avec une autre app.</source>
        <translation>在任何应用里打开收集。如果和其他应用冲突就改一下。</translation>
    </message>
    <message>
        <source>Raccourci de capture</source>
        <translation>收集快捷键</translation>
    </message>
    <message>
        <source>Lien copié</source>
        <translation>复制的链接</translation>
    </message>
    <message>
        <source>Quand tu viens de copier un lien, la capture te le propose en tête. Pour la page ouverte dans ton navigateur, copie son adresse (Ctrl+L puis Ctrl+C) avant d’ouvrir la capture.</source>
        <translation>你刚复制了链接时，收集会把它放在最上方。浏览器里打开的页面，请在打开收集之前复制它的地址（先 Ctrl+L 再 Ctrl+C）。</translation>
    </message>
    <message>
        <source>Indisponible sous Wayland&#xa0;: aucune app ne peut y écouter un raccourci sur tout le bureau. Ouvre la capture depuis l’icône de pelko.</source>
        <translation>在 Wayland 下不可用：那里没有应用能监听整个桌面的快捷键。请从 pelko 图标打开收集。</translation>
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
        <translation>用你的订阅为你搜索和评判的那个 AI。我发给它的内容不会变。</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>Ouvrir pelko au démarrage de ton ordi</source>
        <translation>开机时打开 pelko</translation>
    </message>
    <message>
        <source>Il fouille à l’heure prévue sans que tu aies à l’ouvrir.</source>
        <translation>不用打开它，也会在设定时间搜索。</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Envoyer un retour…</source>
        <translation>发送反馈…</translation>
    </message>
    <message>
        <source>Un problème, une idée</source>
        <translation>一个问题，一个想法</translation>
    </message>
    <message>
        <source>Ton logiciel de messagerie s’ouvre avec le message prêt.</source>
        <translation>你的邮件应用会打开，消息已准备好。</translation>
    </message>
    <message>
        <source>«&#xa0;Lancer dans %1&#xa0;» ouvre ce terminal dans le dossier du projet.</source>
        <translation>“在 %1 中开始”会在项目文件夹里打开这个终端。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::NotificationsPane</name>
    <message>
        <source>Lundi</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Mardi</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Mercredi</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Jeudi</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Vendredi</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Samedi</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Dimanche</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Autoriser</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Notifications de pelko</source>
        <translation>pelko 通知</translation>
    </message>
    <message>
        <source>À la fin d’une fouille</source>
        <translation>搜索结束时</translation>
    </message>
    <message>
        <source>Rappel du programme</source>
        <translation>计划提醒</translation>
    </message>
    <message>
        <source>S’il reste des sujets au programme de la semaine.</source>
        <translation>如果本周计划里还有话题。</translation>
    </message>
    <message>
        <source>Jour du rappel</source>
        <translation>提醒日</translation>
    </message>
    <message>
        <source>Heure du rappel</source>
        <translation>提醒时间</translation>
    </message>
    <message>
        <source>Quand</source>
        <translation>何时</translation>
    </message>
    <message>
        <source>Ton ordi laisse pelko te prévenir.</source>
        <translation>你的电脑允许 pelko 通知你。</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Une seule notification par fouille. Si un sujet urgent sort (faille ou casse qui touche un projet), elle commence par lui. «&#xa0;Seulement si urgent&#xa0;» ne te dérange que dans ce cas.</source>
        <translation>每次搜索只有一条通知。如果出现紧急话题（影响某个项目的漏洞或破坏性变更），通知会先说它。“仅在紧急时”只会在这种情况下打扰你。</translation>
    </message>
    <message>
        <source>Ton ordi attend ta réponse&#xa0;: sans elle, aucune notification ne s’affiche.</source>
        <translation>你的电脑在等你回答：没有回答，就不会显示任何通知。</translation>
    </message>
    <message>
        <source>Refusées sur ton ordi&#xa0;: aucun service de notifications ne répond sur ton bureau.</source>
        <translation>你的电脑拒绝了：你的桌面上没有通知服务响应。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::SettingsPanel</name>
    <message>
        <source>Réglages</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Fermer (%1)</source>
        <translation>关闭 (%1)</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::ShortcutRecorder</name>
    <message>
        <source>Tape ton raccourci…</source>
        <translation>按下你的快捷键…</translation>
    </message>
    <message>
        <source>%1 est déjà pris par une autre app&#xa0;: ton raccourci reste %2.</source>
        <translation>%1 已被其他应用占用：你的快捷键仍是 %2。</translation>
    </message>
    <message>
        <source>%1 n’existe pas sur ton clavier&#xa0;: ton raccourci reste %2.</source>
        <translation>你的键盘上没有 %1：你的快捷键仍是 %2。</translation>
    </message>
    <message>
        <source>Raccourci de capture&#xa0;: %1</source>
        <translation>收集快捷键：%1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::WatchPane</name>
    <message>
        <source>Ton temps</source>
        <translation>你的时间</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>Temps de veille par semaine</source>
        <translation>每周观察时间</translation>
    </message>
    <message>
        <source>10 h</source>
        <translation>10 小时</translation>
    </message>
    <message>
        <source>Passages du pelko</source>
        <translation>pelko 的巡查</translation>
    </message>
    <message>
        <source>Jours</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Ce qu’il cherche</source>
        <translation>它搜索什么</translation>
    </message>
    <message>
        <source>Ouvrir Ton territoire</source>
        <translation>打开你的领地</translation>
    </message>
    <message>
        <source>Projets, sujets, rayon de fouille</source>
        <translation>项目、话题、搜索半径</translation>
    </message>
    <message numerus="yes">
        <source>%n projets</source>
        <translation>
            <numerusform>%n 个项目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets suivis</source>
        <translation>
            <numerusform>关注 %n 个话题</numerusform>
        </translation>
    </message>
    <message>
        <source>Fixe la taille du programme&#xa0;: ce qui dépasse passe à la semaine suivante.</source>
        <translation>决定计划的大小：超出的部分移到下一周。</translation>
    </message>
    <message>
        <source>Ton ordi doit être allumé&#xa0;; sinon je te propose la fouille au réveil.</source>
        <translation>你的电脑需要开着；否则我会在它唤醒时提议搜索。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::AccessCard</name>
    <message>
        <source>Ce qu’il a le droit de lire</source>
        <translation>它可以读什么</translation>
    </message>
    <message>
        <source>Tout, sauf…</source>
        <translation>全部，除了…</translation>
    </message>
    <message>
        <source>Seulement…</source>
        <translation>只有…</translation>
    </message>
    <message>
        <source>Rien de fermé pour l’instant.</source>
        <translation>目前没有关闭任何东西。</translation>
    </message>
    <message>
        <source>+ Fermer un dossier ou un site</source>
        <translation>+ 关闭一个文件夹或网站</translation>
    </message>
    <message>
        <source>+ Ajouter un projet</source>
        <translation>+ 添加项目</translation>
    </message>
    <message numerus="yes">
        <source>et %n autres ›</source>
        <translation>
            <numerusform>还有 %n 个 ›</numerusform>
        </translation>
    </message>
    <message>
        <source>Il lit tout ce que tu lui ouvres, sauf&#xa0;:</source>
        <translation>你向它开放的它都会读，除了：</translation>
    </message>
    <message>
        <source>Tes projets. Il ne lit que les fichiers de dépendances de leurs dossiers&#xa0;; un projet sans dossier est fouillé d’après sa description.</source>
        <translation>你的项目。它只读取项目文件夹里的依赖文件；没有文件夹的项目根据描述来搜索。</translation>
    </message>
    <message>
        <source>Aucun dossier&#xa0;: la fouille reste générale.</source>
        <translation>没有文件夹：搜索保持通用。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::AccessRow</name>
    <message>
        <source>site</source>
        <translation>网站</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ClosedPopover</name>
    <message>
        <source>Fermé au pelko</source>
        <translation>对 pelko 关闭</translation>
    </message>
    <message>
        <source>Un site ou un mot-clé d’adresse…</source>
        <translation>一个网站或地址关键词…</translation>
    </message>
    <message>
        <source>Fermer un site ou un dossier</source>
        <translation>关闭一个网站或文件夹</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>选择文件夹…</translation>
    </message>
    <message>
        <source>Un dossier fermé n’est jamais lu, ni par la fouille ni par les pré-études. Ses sous-dossiers aussi. Un site fermé n’est jamais cité comme source.</source>
        <translation>关闭的文件夹永远不会被读取，搜索和预研都不会。它的子文件夹也一样。关闭的网站永远不会被引用为来源。</translation>
    </message>
    <message>
        <source>aucune exception</source>
        <translation>没有例外</translation>
    </message>
    <message numerus="yes">
        <source>%n exceptions</source>
        <translation>
            <numerusform>%n 个例外</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainEditor</name>
    <message>
        <source>Retirer</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>+ Nouveau domaine</source>
        <translation>+ 新领域</translation>
    </message>
    <message>
        <source>Nouveau domaine</source>
        <translation>新领域</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainsCard</name>
    <message>
        <source>Tes domaines</source>
        <translation>你的领域</translation>
    </message>
    <message>
        <source>Glisse un sommet pour régler son poids · clique un domaine pour le remplacer</source>
        <translation>拖动顶点调整权重 · 点击领域来替换它</translation>
    </message>
    <message>
        <source>Pourquoi 6 au maximum&#xa0;? Au-delà, chaque domaine pèse trop peu et la fouille se dilue. Les autres restent ici, à un clic.</source>
        <translation>为什么最多 6 个？再多每个领域的权重就太小，搜索会被稀释。其他的留在这里，一键可选。</translation>
    </message>
    <message>
        <source>Pourquoi 6 au maximum&#xa0;?</source>
        <translation>为什么最多 6 个？</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainsModel</name>
    <message>
        <source>Agents IA</source>
        <translation>AI 智能体</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Swift et SwiftUI</source>
        <translation>Swift 与 SwiftUI</translation>
    </message>
    <message>
        <source>Design produit</source>
        <translation>产品设计</translation>
    </message>
    <message>
        <source>Design systems</source>
        <translation>设计系统</translation>
    </message>
    <message>
        <source>Web front</source>
        <translation>Web 前端</translation>
    </message>
    <message>
        <source>Web perf</source>
        <translation>Web 性能</translation>
    </message>
    <message>
        <source>Sécurité mobile</source>
        <translation>移动安全</translation>
    </message>
    <message>
        <source>Data viz</source>
        <translation>数据可视化</translation>
    </message>
    <message>
        <source>DevOps et CI</source>
        <translation>DevOps 与 CI</translation>
    </message>
    <message>
        <source>3D et Blender</source>
        <translation>3D 与 Blender</translation>
    </message>
    <message>
        <source>Expo et React Native</source>
        <translation>Expo 与 React Native</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Rust</source>
        <translation>Rust</translation>
    </message>
    <message>
        <source>%1 sur %2 · le poids de chacun dans la fouille</source>
        <translation>%2 中的 %1 · 每个领域在搜索中的权重</translation>
    </message>
    <message>
        <source>Ajouter un domaine</source>
        <translation>添加领域</translation>
    </message>
    <message>
        <source>Remplacer «&#xa0;%1&#xa0;» par</source>
        <translation>把“%1”替换为</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::InterestRadar</name>
    <message>
        <source>+ Ajouter</source>
        <translation>+ 添加</translation>
    </message>
    <message>
        <source>Tes domaines</source>
        <translation>你的领域</translation>
    </message>
    <message>
        <source>%1, poids %2</source>
        <translation>%1，权重 %2</translation>
    </message>
    <message>
        <source>Ajouter un domaine, place %1 sur %2</source>
        <translation>添加领域（第 %1 个，共 %2 个）</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ProjectEditor</name>
    <message>
        <source>Nom</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Kovalo, ma chaîne YouTube, mon PEA…</source>
        <translation>Kovalo、我的 YouTube 频道、我的投资账户…</translation>
    </message>
    <message>
        <source>Ce que c’est, en une phrase</source>
        <translation>一句话说说它是什么</translation>
    </message>
    <message>
        <source>Une appli de budget pour les familles, en Kotlin et Compose.</source>
        <translation>一款面向家庭的记账应用，用 Kotlin 和 Compose 编写。</translation>
    </message>
    <message>
        <source>Il s’en sert pour juger ce qui compte pour ce projet, et pour fouiller s’il n’a pas de dossier.</source>
        <translation>它用这个来判断什么对这个项目重要，以及在没有文件夹时进行搜索。</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Facultatif. Il n’y lira que le fichier de dépendances.</source>
        <translation>可选。它只会读取那里的依赖文件。</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>NOUVEAU PROJET</source>
        <translation>新项目</translation>
    </message>
    <message>
        <source>PROJET</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Ce que tu suis</source>
        <translation>你关注的</translation>
    </message>
    <message>
        <source>Le dossier du projet. Je lis seulement son fichier de dépendances.</source>
        <translation>项目文件夹。我只读它的依赖文件。</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Du code, une chaîne, un tableur, un lancement&#xa0;: le pelko fouille pour lui et juge ce qui le fait avancer.</source>
        <translation>代码、频道、表格、一次发布：pelko 为它搜索，并判断什么能推动它前进。</translation>
    </message>
    <message>
        <source>Ce nom est déjà celui d’un de tes projets&#xa0;: ouvre-le dans la liste pour le modifier.</source>
        <translation>这个名称已经属于你的一个项目：在列表里打开它来修改。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ProjectList</name>
    <message>
        <source>Tes projets</source>
        <translation>你的项目</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::RadiusCard</name>
    <message>
        <source>Jusqu’où il fouille</source>
        <translation>它搜索多远</translation>
    </message>
    <message>
        <source>sur ta stack</source>
        <translation>关于你的技术栈</translation>
    </message>
    <message>
        <source>sur des outils voisins</source>
        <translation>关于相邻工具</translation>
    </message>
    <message>
        <source>des découvertes</source>
        <translation>新发现</translation>
    </message>
    <message>
        <source>Sur 10 sujets d’une fouille&#xa0;:</source>
        <translation>一次搜索的 10 个话题中：</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::RadiusTarget</name>
    <message>
        <source>Rayon de fouille</source>
        <translation>搜索半径</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%2 中的 %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesCard</name>
    <message>
        <source>Ses réflexes</source>
        <translation>它的反射</translation>
    </message>
    <message>
        <source>appris tout seul · coupe ceux qui se trompent</source>
        <translation>自己学会的 · 关掉出错的</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesModel</name>
    <message>
        <source>Voir ›</source>
        <translation>查看 ›</translation>
    </message>
    <message>
        <source>Les mises à jour de ta stack passent avant les nouveautés.</source>
        <translation>技术栈的更新优先于新东西。</translation>
    </message>
    <message>
        <source>si tu gardes souvent les sujets de tes dépendances</source>
        <translation>如果你经常保留你的依赖相关的话题</translation>
    </message>
    <message>
        <source>Les blogs d’éditeurs plutôt que les agrégateurs.</source>
        <translation>发布方的博客优先于聚合站。</translation>
    </message>
    <message>
        <source>si tu ouvres surtout les sources officielles</source>
        <translation>如果你主要打开官方来源</translation>
    </message>
    <message>
        <source>Les outils de pur confort sont écartés.</source>
        <translation>纯粹图方便的工具会被放下。</translation>
    </message>
    <message>
        <source>Les tutoriels pour débutants.</source>
        <translation>入门教程。</translation>
    </message>
    <message>
        <source>si tu les écartes comme déjà connus</source>
        <translation>如果你因为已经知道而放下它们</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ 备选</translation>
    </message>
    <message>
        <source>Les sujets longs attendent un créneau libre.</source>
        <translation>长话题等空档。</translation>
    </message>
    <message>
        <source>si tu reportes souvent ce qui prend plus d’une heure</source>
        <translation>如果你经常推迟超过一小时的内容</translation>
    </message>
    <message>
        <source>par exemple</source>
        <translation>例如</translation>
    </message>
    <message numerus="yes">
        <source>Voir les %n ›</source>
        <translation>
            <numerusform>查看全部 %n 个 ›</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n appris tout seul de tes choix</source>
        <translation>
            <numerusform>从你的选择中自己学会了 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n actifs</source>
        <translation>
            <numerusform>%n 个已启用</numerusform>
        </translation>
    </message>
    <message>
        <source>Rien de net pour l’instant&#xa0;: tes choix ne dessinent pas encore de règle.</source>
        <translation>目前还不明确：你的选择还没形成规律。</translation>
    </message>
    <message numerus="yes">
        <source>J’apprends de tes tris&#xa0;: %n décisions sur %1. Ils ressembleront à ça&#xa0;:</source>
        <translation>
            <numerusform>我在从你的分拣中学习：%1 个决定中的 %n 个。它们会是这样的：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>J’apprends de tes tris&#xa0;: %n décisions sur %1.</source>
        <translation>
            <numerusform>我在从你的分拣中学习：%1 个决定中的 %n 个。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rien d’appris pour l’instant&#xa0;: il me faut %n décisions de tri, tu en es à %1. Je repère ensuite ce que tu gardes, écartes ou reportes, et j’ajuste mes notes. Chaque réflexe arrivera avec ses chiffres, et tu pourras couper ceux qui se trompent. Par exemple&#xa0;:</source>
        <translation>
            <numerusform>还没学到什么：我需要 %n 个分拣决定，你现在有 %1 个。之后我会发现你保留、放下或推迟什么，并调整我的评分。每个反射都会附带数据，你可以关掉出错的。例如：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Je repars de zéro&#xa0;: les %n réflexes appris disparaissent et je réapprends à partir de tes prochains tris. On ne peut pas revenir en arrière.</source>
        <translation>
            <numerusform>我从零开始：学到的 %n 个反射会消失，我会从你接下来的分拣重新学习。无法撤销。</numerusform>
        </translation>
    </message>
    <message>
        <source>si tu les marques souvent «&#xa0;Pas pour moi&#xa0;»</source>
        <translation>如果你经常把它们标为“不适合我”</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesSheet</name>
    <message>
        <source>Ses réflexes</source>
        <translation>它的反射</translation>
    </message>
    <message>
        <source>Filtrer les réflexes</source>
        <translation>筛选反射</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Actifs</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Coupés</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>Tout oublier…</source>
        <translation>全部忘掉…</translation>
    </message>
    <message>
        <source>Un réflexe coupé n’est plus appliqué, mais reste appris.</source>
        <translation>关闭的反射不再生效，但仍然记得。</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Tout oublier</source>
        <translation>全部忘掉</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Tout oublier&#xa0;?</source>
        <translation>全部忘掉？</translation>
    </message>
    <message>
        <source>Réflexes montrés</source>
        <translation>显示的反射</translation>
    </message>
</context>
<context>
    <name>pelko::ui::updates::UpdateCard</name>
    <message>
        <source>Installation…</source>
        <translation>正在安装…</translation>
    </message>
    <message>
        <source>Une nouvelle version est prête.</source>
        <translation>新版本已准备好。</translation>
    </message>
    <message>
        <source>Tu peux continuer, je m’en occupe.</source>
        <translation>你可以继续，我来处理。</translation>
    </message>
    <message>
        <source>Prête, pelko se relance en 3 secondes.</source>
        <translation>准备好了，pelko 将在 3 秒后重启。</translation>
    </message>
    <message>
        <source>Téléchargement…</source>
        <translation>正在下载…</translation>
    </message>
    <message>
        <source>Téléchargement… %1 %</source>
        <translation>正在下载… %1 %</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Nouveautés</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>Elle s’installera quand tu quitteras pelko.</source>
        <translation>会在你退出 pelko 时安装。</translation>
    </message>
    <message>
        <source>Relancer</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Ouvre la page de téléchargement dans ton navigateur.</source>
        <translation>在浏览器中打开下载页面。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::updates::UpdateNotesSheet</name>
    <message>
        <source>Quoi de neuf</source>
        <translation>新内容</translation>
    </message>
    <message>
        <source>Installer les prochaines toute seule</source>
        <translation>以后自动安装</translation>
    </message>
    <message>
        <source>Passer cette version</source>
        <translation>跳过这个版本</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Installer et relancer</source>
        <translation>安装并重启</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Ouvre la page de téléchargement dans ton navigateur.</source>
        <translation>在浏览器中打开下载页面。</translation>
    </message>
    <message>
        <source>tu as la %1</source>
        <translation>你现在是 %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::updates::UpdatePrompts</name>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
</context>
<context>
    <name>ListText</name>
    <message>
        <source>, </source>
        <extracomment>What stands between two items of a list read out or shown in a line.</extracomment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::SectionStack</name>
    <message>
        <source>Ouvert dans %1</source>
        <translation>已在%1中打开</translation>
    </message>
</context>
</TS>
