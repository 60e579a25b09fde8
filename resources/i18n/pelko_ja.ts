<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="fr">
<context>
    <name>AccentTheme</name>
    <message>
        <source>Braise</source>
        <translation>残り火</translation>
    </message>
    <message>
        <source>Framboise</source>
        <translation>ラズベリー</translation>
    </message>
    <message>
        <source>Lagune</source>
        <translation>ラグーン</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>インディゴ</translation>
    </message>
</context>
<context>
    <name>AccessRow</name>
    <message>
        <source>Retirer %1</source>
        <translation>%1 を削除</translation>
    </message>
</context>
<context>
    <name>AgentSetup</name>
    <message>
        <source>npm est introuvable sur ton ordi&#xa0;: rien n’a été téléchargé. Installe %1 toi-même dans un terminal&#xa0;: sudo apt install npm puis npm install --global --prefix ~/.local %2</source>
        <translation>npm がこのパソコンに見つからないよ。何もダウンロードしていない。ターミナルで %1 を自分でインストールしてね: sudo apt install npm のあと npm install --global --prefix ~/.local %2</translation>
    </message>
</context>
<context>
    <name>AgentSetupTile</name>
    <message>
        <source>Je fouillerai avec ton abonnement Claude.</source>
        <translation>Claude のサブスクリプションで探すね。</translation>
    </message>
    <message>
        <source>Je fouillerai avec ton compte ChatGPT.</source>
        <translation>ChatGPT のアカウントで探すね。</translation>
    </message>
    <message>
        <source>Tu autorises pelko à utiliser ton abonnement Claude, Pro ou plus</source>
        <translation>pelko が Claude のサブスクリプション（Pro 以上）を使うことを許可する</translation>
    </message>
    <message>
        <source>Tu autorises pelko à utiliser ton compte ChatGPT, même gratuit</source>
        <translation>pelko が ChatGPT のアカウント（無料でも OK）を使うことを許可する</translation>
    </message>
    <message>
        <source>Avec un abonnement Claude, Pro ou plus</source>
        <translation>Claude のサブスクリプション（Pro 以上）で</translation>
    </message>
    <message>
        <source>Avec un compte ChatGPT, même gratuit</source>
        <translation>ChatGPT のアカウント（無料でも OK）で</translation>
    </message>
    <message>
        <source>Installation…</source>
        <translation>インストール中…</translation>
    </message>
    <message>
        <source>Installation… </source>
        <translation>インストール中… </translation>
    </message>
    <message>
        <source>Environ une minute, rien à faire de ton côté.</source>
        <translation>1 分くらい。きみは何もしなくていいよ。</translation>
    </message>
    <message>
        <source>Valide la connexion dans la page qui vient de s’ouvrir.</source>
        <translation>今開いたページでログインを確認してね。</translation>
    </message>
    <message>
        <source>L’installation n’a pas abouti&#xa0;: vérifie ta connexion à Internet.</source>
        <translation>インストールできなかった。インターネット接続を確認してね。</translation>
    </message>
    <message>
        <source>Connexion pas aboutie&#xa0;: la page a été fermée, ou le délai est passé.</source>
        <translation>ログインできなかった。ページが閉じられたか、時間切れだよ。</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>À trier</source>
        <translation>未仕分け</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Réserve</source>
        <translation>リザーブ</translation>
    </message>
    <message>
        <source>Bibliothèque</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Ton territoire</source>
        <translation>きみのテリトリー</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>振り返り</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Impossible de créer le dossier %1.</source>
        <translation>フォルダー %1 を作れない。</translation>
    </message>
    <message>
        <source>Ta veille technologique, chaque semaine</source>
        <translation>毎週届く、きみの技術ウォッチ</translation>
    </message>
    <message>
        <source>Impossible de retirer %1&#xa0;: %2</source>
        <translation>%1 を削除できない: %2</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1&#xa0;: %2</source>
        <translation>%1 に書き込めない: %2</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Trop près</source>
        <translation>近すぎ</translation>
    </message>
    <message>
        <source>Justes</source>
        <translation>ちょうどいい</translation>
    </message>
    <message>
        <source>Trop loin</source>
        <translation>遠すぎ</translation>
    </message>
    <message>
        <source>Je fouille plus loin que ta stack.</source>
        <translation>きみのスタックからもっと遠くまで探すね。</translation>
    </message>
    <message>
        <source>Je garde ce rayon.</source>
        <translation>この範囲のままにするね。</translation>
    </message>
    <message>
        <source>Je me rapproche de tes projets.</source>
        <translation>きみのプロジェクトに近づけるね。</translation>
    </message>
    <message>
        <source>tu écartes les sujets de plus d’une heure</source>
        <translation>1 時間を超えるトピックは外している</translation>
    </message>
    <message>
        <source>les sujets longs attendent un créneau</source>
        <translation>長いトピックは空き時間待ち</translation>
    </message>
    <message>
        <source>%1 passe devant</source>
        <translation>%1 を前に</translation>
    </message>
    <message>
        <source>%1 passe derrière</source>
        <translation>%1 を後ろに</translation>
    </message>
    <message>
        <source>tu les as tous écartés</source>
        <translation>全部外した</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ リザーブ</translation>
    </message>
    <message>
        <source>Les sujets longs attendent</source>
        <translation>長いトピックは待機</translation>
    </message>
    <message numerus="yes">
        <source>tu as gardé ses %n sujets</source>
        <translation>
            <numerusform>その %n 件のトピックを残した</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tu as écarté ou reporté ses %n sujets</source>
        <translation>
            <numerusform>その %n 件のトピックを外すか延期した</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets d’une heure ou plus mis de côté</source>
        <translation>
            <numerusform>1 時間以上のトピック %n 件を後回しにした</numerusform>
        </translation>
    </message>
    <message>
        <source>moins de «&#xa0;%1&#xa0;»</source>
        <translation>「%1」を減らす</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» peut attendre</source>
        <translation>「%1」は後回しでいい</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» t’intéresse</source>
        <translation>「%1」に興味がある</translation>
    </message>
    <message>
        <source>Moins de «&#xa0;%1&#xa0;»</source>
        <translation>「%1」を減らす</translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message numerus="yes">
        <source>%n gardés,</source>
        <translation>
            <numerusform>%n 件を残し、</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pour plus tard,</source>
        <translation>
            <numerusform>%n 件をあとで、</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n écartés.</source>
        <translation>
            <numerusform>%n 件を外した。</numerusform>
        </translation>
    </message>
    <message>
        <source>Voici ce que j’en retiens pour la prochaine fouille.</source>
        <translation>次の探索に向けて、こう覚えておくね。</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets triés&#xa0;:</source>
        <translation>
            <numerusform>%n 件を仕分け:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClaudeLauncher</name>
    <message>
        <source>Aide-moi à faire ce premier pas dans ce projet. Commence par vérifier ce qui me concerne vraiment dans le code, puis propose un plan court avant de modifier quoi que ce soit.</source>
        <translation>このプロジェクトでこの最初の一歩を踏み出すのを手伝って。まずコードの中で本当に自分に関係するところを確認して、何かを変える前に短い計画を提案して。</translation>
    </message>
    <message>
        <source>Sources&#xa0;: </source>
        <translation>ソース: </translation>
    </message>
    <message>
        <source>Sujet de veille repéré par pelko&#xa0;: %1.</source>
        <translation>pelko が見つけたトピック: %1。</translation>
    </message>
    <message>
        <source>Pourquoi ça me concerne&#xa0;: %1</source>
        <translation>自分に関係する理由: %1</translation>
    </message>
    <message>
        <source>Premier pas proposé&#xa0;: %1</source>
        <translation>提案された最初の一歩: %1</translation>
    </message>
    <message>
        <source>Mon projet&#xa0;: %1</source>
        <translation>自分のプロジェクト: %1</translation>
    </message>
    <message>
        <source>Aide-moi à approfondir ce sujet et à faire ce premier pas&#xa0;: dis-moi ce qui compte vraiment pour moi, puis propose un plan court et concret.</source>
        <translation>このトピックを深掘りして、この最初の一歩を踏み出すのを手伝って。自分にとって本当に大事なことを教えて、それから短くて具体的な計画を提案して。</translation>
    </message>
</context>
<context>
    <name>ContentBanner</name>
    <message>
        <source>Un autre programme écrit encore ton fichier de sujets.</source>
        <translation>別のプログラムがまだトピックファイルに書き込んでいます。</translation>
    </message>
    <message>
        <source>Je le lirai dès qu’il aura fini. D’ici là, ta liste attend et je n’y écris rien.</source>
        <translation>書き込みが終わりしだい読み込みます。それまでリストは待機し、ファイルには何も書き込みません。</translation>
    </message>
    <message>
        <source>Ton fichier de sujets contient des champs que je ne sais pas garder.</source>
        <translation>トピックファイルに、保持できないフィールドが含まれています。</translation>
    </message>
    <message>
        <source>Une autre version de Pelko les a sans doute écrits. J’ai gardé le fichier entier à part, sans y toucher&#xa0;: %1. Tes prochains changements seront enregistrés sans eux.</source>
        <translation>おそらく別のバージョンの Pelko が書き込んだものです。ファイル全体を手を付けずに別に保管しました：%1。今後の変更はそれらを含めずに保存されます。</translation>
    </message>
    <message>
        <source>Je n’avais rien à y écrire&#xa0;: j’ai gardé sa version à part, sans y toucher&#xa0;: %1. Ta liste reste telle que tu la vois. Rien n’est perdu.</source>
        <translation>書き込む変更はありませんでした。そのバージョンは手を付けずに別に保管しました：%1。リストは今見えているとおりです。何も失われていません。</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu a laissé une autre version de tes sujets.</source>
        <translation>中断された保存が、トピックの別のバージョンを残しました。</translation>
    </message>
    <message>
        <source>Je l’ai gardée à part, sans y toucher&#xa0;: %1. Ta liste est celle du dernier enregistrement complet.</source>
        <translation>手を付けずに別に保管しました：%1。リストは最後に完了した保存のものです。</translation>
    </message>
    <message>
        <source>Ton fichier de sujets avait disparu.</source>
        <translation>トピックファイルが消えていました。</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>J’ai fusionné ta liste avec une autre version.</source>
        <translation>リストを別のバージョンと統合しました。</translation>
    </message>
    <message>
        <source>Changé des deux côtés, j’ai gardé le changement le plus récent&#xa0;: %1.</source>
        <translation>両方で変更されていたため、最新の変更を残しました：%1。</translation>
    </message>
    <message>
        <source>Un autre programme l’a supprimé&#xa0;: je l’ai réécrit depuis ta liste&#xa0;: %1. Rien n’est perdu.</source>
        <translation>別のプログラムが削除しました。あなたのリストから書き直しました：%1。何も失われていません。</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu en avait laissé une version complète&#xa0;: je l’ai remise à sa place&#xa0;: %1.</source>
        <translation>中断された保存が完全なバージョンを残していたので、元の場所に戻しました：%1。</translation>
    </message>
    <message>
        <source>Je n’arrive pas à enregistrer tes sujets.</source>
        <translation>トピックを保存できない。</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>もう一度試す</translation>
    </message>
    <message>
        <source>Ton fichier de sujets était illisible.</source>
        <translation>トピックのファイルが読めなかった。</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Aperçu du jugement v2</source>
        <translation>判定プレビュー v2</translation>
    </message>
    <message>
        <source>10 sujets du banc d’essai, jugés par la dernière consigne. Tes vrais sujets ne sont pas touchés.</source>
        <translation>テストベンチの 10 件を最新の指示で判定したもの。きみの本物のトピックには触れないよ。</translation>
    </message>
    <message>
        <source>Données d’exemple</source>
        <translation>サンプルデータ</translation>
    </message>
    <message>
        <source>Un historique fictif pour voir le Bilan et les réflexes. Tes vrais sujets ne sont pas touchés.</source>
        <translation>振り返りとリフレックスを見るための架空の履歴。きみの本物のトピックには触れないよ。</translation>
    </message>
    <message>
        <source>Revenir à mes sujets</source>
        <translation>自分のトピックに戻る</translation>
    </message>
    <message>
        <source>Je n’ai pas pu fouiller.</source>
        <translation>探索できなかった。</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté.</source>
        <translation>%1 のログインが切れている。</translation>
    </message>
    <message>
        <source>Je n’envoie rien à une autre IA sans ton accord.</source>
        <translation>きみの OK なしに別の AI に何も送らないよ。</translation>
    </message>
    <message>
        <source>Fouiller avec %1 cette fois</source>
        <translation>今回は %1 で探す</translation>
    </message>
    <message>
        <source>Me reconnecter</source>
        <translation>ログインし直す</translation>
    </message>
    <message>
        <source>La fouille de %1 n’a pas eu lieu.</source>
        <translation>%1の探索は行われなかった。</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>今すぐ探す</translation>
    </message>
    <message>
        <source>Ton fichier de sujets a été changé par un autre programme.</source>
        <translation>トピックのファイルが別のプログラムに書き換えられたよ。</translation>
    </message>
    <message>
        <source>%1. Le dernier fichier enregistré reste intact&#xa0;: %2. Je réessaie à chaque changement.</source>
        <translation>%1。最後に保存したファイルは無事だよ: %2。変更のたびにもう一度試すね。</translation>
    </message>
    <message>
        <source>J’avais des changements à y écrire&#xa0;: j’ai gardé sa version à part, sans y toucher&#xa0;: %1. Rien n’est perdu.</source>
        <translation>書き込む変更があったから、そのバージョンは手を付けずに別にしておいたよ: %1。何もなくなってないよ。</translation>
    </message>
    <message>
        <source>Je l’ai mis de côté sans y toucher&#xa0;: %1. Je suis reparti d’une liste vide.</source>
        <translation>手を付けずに別にしておいたよ: %1。空のリストからやり直したね。</translation>
    </message>
    <message>
        <source>Ton ordi était éteint ou en veille. Je peux la lancer maintenant&#xa0;: quelques minutes.</source>
        <translation>パソコンが電源オフかスリープだったよ。今すぐ始められる: 数分だよ。</translation>
    </message>
</context>
<context>
    <name>Correction</name>
    <message>
        <source>trop général</source>
        <translation>一般的すぎる</translation>
    </message>
    <message>
        <source>déjà vu</source>
        <translation>もう見た</translation>
    </message>
    <message>
        <source>hors de mon domaine</source>
        <translation>専門外</translation>
    </message>
    <message>
        <source>plus important que ça</source>
        <translation>もっと重要</translation>
    </message>
    <message>
        <source>pas fiable</source>
        <translation>信頼できない</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>dans %1 min</source>
        <translation>%1 分後</translation>
    </message>
    <message>
        <source>aujourd’hui, dans %1 h</source>
        <translation>今日、%1 時間後</translation>
    </message>
    <message>
        <source>demain</source>
        <translation>明日</translation>
    </message>
    <message>
        <source>après-demain</source>
        <translation>明後日</translation>
    </message>
    <message>
        <source>à %1</source>
        <translation>%1 に</translation>
    </message>
    <message>
        <source>hier</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>le %1</source>
        <translation>%1</translation>
    </message>
    <message numerus="yes">
        <source>dans %n jours</source>
        <translation>
            <numerusform>%n 日後</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Développeur mobile</source>
        <translation>モバイル開発者</translation>
    </message>
    <message>
        <source>Développeur web</source>
        <translation>Web 開発者</translation>
    </message>
    <message>
        <source>Développeur Python</source>
        <translation>Python 開発者</translation>
    </message>
    <message>
        <source>Designer produit</source>
        <translation>プロダクトデザイナー</translation>
    </message>
    <message>
        <source>Développeur</source>
        <translation>開発者</translation>
    </message>
    <message>
        <source>3D et Blender</source>
        <translation>3D と Blender</translation>
    </message>
    <message>
        <source>Web front</source>
        <translation>Web フロントエンド</translation>
    </message>
    <message>
        <source>Agents IA</source>
        <translation>AI エージェント</translation>
    </message>
    <message>
        <source>IA pour le design</source>
        <translation>デザインのための AI</translation>
    </message>
</context>
<context>
    <name>DurationText</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>%1 h %2</source>
        <translation>%1 時間 %2 分</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>%1 faites sur %2 cette semaine</source>
        <translation>今週 %2 のうち %1 済み</translation>
    </message>
    <message>
        <source>Je fouille pour compléter ta semaine…</source>
        <translation>きみの週を埋めるために探しているよ…</translation>
    </message>
    <message>
        <source>Il te reste %1. Les nouveaux sujets arrivent dans À trier dans quelques minutes&#xa0;: tu les gardes, ils viennent ici.</source>
        <translation>残り %1。新しいトピックは数分で未仕分けに届くよ。残したらここに来る。</translation>
    </message>
</context>
<context>
    <name>EngineAgent</name>
    <message>
        <source>réponse du moteur illisible</source>
        <translation>エンジンの応答が読めない</translation>
    </message>
    <message>
        <source>erreur de l’agent</source>
        <translation>エージェントのエラー</translation>
    </message>
    <message>
        <source>Avec ton abonnement Claude</source>
        <translation>Claude のサブスクリプションで</translation>
    </message>
    <message>
        <source>Avec ton compte ChatGPT</source>
        <translation>ChatGPT のアカウントで</translation>
    </message>
    <message>
        <source>%1 est introuvable sur ton ordi.</source>
        <translation>%1 がこのパソコンに見つからない。</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté.</source>
        <translation>%1 のログインが切れている。</translation>
    </message>
    <message>
        <source>L’IA s’est arrêtée (code %1).</source>
        <translation>AI が止まった（コード %1）。</translation>
    </message>
    <message>
        <source>%1 n’a pas répondu à temps.</source>
        <translation>%1 が時間内に応答しなかった。</translation>
    </message>
    <message>
        <source>Réponse du moteur illisible</source>
        <translation>エンジンの応答が読めない</translation>
    </message>
    <message>
        <source>réponse du moteur trop longue (plus de %1 Mo)&#xa0;: je l’ai arrêté</source>
        <translation>エンジンの応答が長すぎる（%1 MB 超）：止めたよ</translation>
    </message>
    <message>
        <source>Fichier temporaire impossible à écrire&#xa0;: %1</source>
        <translation>一時ファイルに書き込めない: %1</translation>
    </message>
    <message>
        <source>Impossible de lancer l’IA&#xa0;: %1</source>
        <translation>AI を起動できない: %1</translation>
    </message>
</context>
<context>
    <name>FeedUpdateFramework</name>
    <message>
        <source>le flux de mises à jour n’est pas un objet JSON</source>
        <translation>アップデートフィードが JSON オブジェクトじゃない</translation>
    </message>
    <message>
        <source>le flux de mises à jour ne donne pas de version lisible</source>
        <translation>アップデートフィードに読めるバージョンがない</translation>
    </message>
    <message>
        <source>le flux de mises à jour ne donne pas de page web de téléchargement</source>
        <translation>アップデートフィードにダウンロードページがない</translation>
    </message>
    <message>
        <source>les notes de version du flux ne sont pas du texte</source>
        <translation>フィードのリリースノートがテキストじゃない</translation>
    </message>
    <message>
        <source>le module de mises à jour n’a pas de pilote</source>
        <translation>アップデートモジュールにドライバーがない</translation>
    </message>
    <message>
        <source>aucun flux de mises à jour n’est configuré</source>
        <translation>アップデートフィードが設定されていない</translation>
    </message>
    <message>
        <source>le flux de mises à jour n’a pas pu être lu (%1)</source>
        <translation>アップデートフィードを読めなかった（%1）</translation>
    </message>
    <message>
        <source>le flux de mises à jour est trop long</source>
        <translation>アップデートフィードが長すぎる</translation>
    </message>
    <message>
        <source>la page de téléchargement n’a pas pu s’ouvrir</source>
        <translation>ダウンロードページを開けなかった</translation>
    </message>
    <message>
        <source>la version de ce pelko est inconnue</source>
        <translation>この pelko のバージョンが不明</translation>
    </message>
</context>
<context>
    <name>FeedbackMail</name>
    <message>
        <source>Un problème</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Une idée</source>
        <translation>アイデア</translation>
    </message>
    <message>
        <source>Un sujet mal noté</source>
        <translation>評価がおかしいトピック</translation>
    </message>
    <message>
        <source>Ce que tu faisais, ce qui s’est passé, ce que tu attendais.</source>
        <translation>何をしていて、何が起きて、どうなるはずだったか。</translation>
    </message>
    <message>
        <source>Ce qui te manque, ou ce qui serait mieux autrement.</source>
        <translation>足りないもの、または別のやり方の方がいいもの。</translation>
    </message>
    <message>
        <source>Le sujet, la note qu’il a eue, celle qu’il méritait, et pourquoi.</source>
        <translation>そのトピック、ついた評価、本来の評価、そしてその理由。</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Disque</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>フォルダ</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Ta stack</source>
        <translation>きみのスタック</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>おすすめ</translation>
    </message>
    <message>
        <source>Ta liste</source>
        <translation>きみのリスト</translation>
    </message>
    <message>
        <source>En surface</source>
        <translation>表層</translation>
    </message>
</context>
<context>
    <name>GroundStep</name>
    <message>
        <source>Retirer %1</source>
        <translation>%1 を削除</translation>
    </message>
</context>
<context>
    <name>InboxKeys</name>
    <message>
        <source>Sujet précédent, suivant</source>
        <translation>前のトピック、次のトピック</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>プログラムに残す</translation>
    </message>
    <message>
        <source>Plus tard (réserve)</source>
        <translation>あとで（リザーブ）</translation>
    </message>
    <message>
        <source>Pas pour moi</source>
        <translation>自分向きじゃない</translation>
    </message>
    <message>
        <source>Agrandir la carte pour lire</source>
        <translation>カードを広げて読む</translation>
    </message>
    <message>
        <source>Réduire la carte</source>
        <translation>カードを縮める</translation>
    </message>
    <message>
        <source>%1 ou %2 pour réduire · après une décision, le sujet suivant s’affiche</source>
        <translation>%1 か %2 で縮める · 判断すると次のトピックが出るよ</translation>
    </message>
    <message>
        <source>%1 pour naviguer · %2 pour agrandir · %3 pour annuler</source>
        <translation>%1 で移動 · %2 で広げる · %3 で取り消し</translation>
    </message>
</context>
<context>
    <name>Insights</name>
    <message>
        <source>par rapport à la période d’avant</source>
        <translation>前の期間と比べて</translation>
    </message>
    <message>
        <source>Taux d’adoption</source>
        <translation>採用率</translation>
    </message>
    <message>
        <source>tu gardes mieux ce que je remonte</source>
        <translation>私が持ってきたものをより多く残している</translation>
    </message>
    <message>
        <source>Pépites</source>
        <translation>逸品</translation>
    </message>
    <message>
        <source>plus que la période d’avant</source>
        <translation>前の期間より多い</translation>
    </message>
    <message>
        <source>sujets qui valaient le coup</source>
        <translation>価値があったトピック</translation>
    </message>
    <message>
        <source>Temps par sujet</source>
        <translation>トピックあたりの時間</translation>
    </message>
    <message>
        <source>tu vas plus droit au but</source>
        <translation>要点に早くたどり着いている</translation>
    </message>
    <message>
        <source>peut-être trop loin de tes domaines</source>
        <translation>きみの分野から遠すぎるかも</translation>
    </message>
    <message>
        <source>Ta réserve</source>
        <translation>きみのリザーブ</translation>
    </message>
    <message>
        <source>sujets qui dorment depuis 3 semaines</source>
        <translation>3 週間眠っているトピック</translation>
    </message>
    <message>
        <source>gardé au programme, rien de fait</source>
        <translation>プログラムに残したまま、手つかず</translation>
    </message>
    <message>
        <source>Bof</source>
        <translation>いまいち</translation>
    </message>
    <message>
        <source>sujets faits qui ne valaient pas le coup</source>
        <translation>済んだけど価値がなかったトピック</translation>
    </message>
    <message>
        <source>semaine du %1</source>
        <translation>%1 の週</translation>
    </message>
    <message>
        <source>cette semaine</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>Semaine</source>
        <translation>週</translation>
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
            <numerusform>+%n pt</numerusform>
        </translation>
    </message>
    <message>
        <source>0 sur %1</source>
        <translation>%1 中 0</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <translation>−%1 分</translation>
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
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>MoreBelowHint</name>
    <message>
        <source>Suite</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>NextSearchPanel</name>
    <message>
        <source> · je fouille Ton territoire, puis j’étudie ce que tu m’as confié.</source>
        <translation> · きみのテリトリーを探してから、預かったものを調べるね。</translation>
    </message>
    <message>
        <source>Étudier maintenant&#xa0;: la pré-étude prend environ 2 min par sujet.</source>
        <translation>今すぐ調べる: 下調べは 1 件あたり約 2 分。</translation>
    </message>
    <message>
        <source>«&#xa0;Fouiller maintenant&#xa0;» lance la fouille sans attendre.</source>
        <translation>「今すぐ探す」で待たずに探索を始めるよ。</translation>
    </message>
</context>
<context>
    <name>NotificationsPane</name>
    <message>
        <source>Autorisées</source>
        <translation>許可済み</translation>
    </message>
</context>
<context>
    <name>Outcomes</name>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» est de nouveau jugé «&#xa0;%2&#xa0;».</source>
        <translation>取り消しました：「%1」の判定が「%2」に戻りました。</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» n’est plus jugé.</source>
        <translation>取り消しました：「%1」の判定がなくなりました。</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: ta note de «&#xa0;%1&#xa0;» revient à %2.</source>
        <translation>取り消しました：「%1」のきみの評価が %2 に戻りました。</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: ta note de «&#xa0;%1&#xa0;» est retirée.</source>
        <translation>取り消しました：「%1」のきみの評価を外しました。</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» revient.</source>
        <translation>取り消しました：「%1」が戻りました。</translation>
    </message>
    <message>
        <source>Tu es sur «&#xa0;%1&#xa0;».</source>
        <translation>いまは「%1」です。</translation>
    </message>
</context>
<context>
    <name>PanelStatus</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; en attente d’étude</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 件が調査待ち</translation>
    </message>
    <message>
        <source>Je fouille · %1</source>
        <translation>探索中 · %1</translation>
    </message>
    <message>
        <source>Tout est trié</source>
        <translation>全部仕分け済み</translation>
    </message>
    <message>
        <source>prochaine fouille %1</source>
        <translation>次の探索 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>未仕分けのトピック %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PelkoWidget</name>
    <message>
        <source>à trier</source>
        <translation>未仕分け</translation>
    </message>
    <message>
        <source>à lire</source>
        <translation>未読</translation>
    </message>
    <message>
        <source>à remplir</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>Semaine remplie</source>
        <translation>週がいっぱい</translation>
    </message>
    <message>
        <source>Tout est trié</source>
        <translation>全部仕分け済み</translation>
    </message>
    <message>
        <source>%1 à trier</source>
        <translation>未仕分け %1</translation>
    </message>
    <message>
        <source>%1 au programme</source>
        <translation>プログラムに %1</translation>
    </message>
    <message>
        <source>Programme fini</source>
        <translation>プログラム完了</translation>
    </message>
    <message>
        <source>Semaine remplie ✓</source>
        <translation>週がいっぱい ✓</translation>
    </message>
    <message>
        <source>Tes %1 sont faites. Je dors jusqu’à la prochaine fouille.</source>
        <translation>%1 は済んだよ。次の探索まで眠るね。</translation>
    </message>
    <message>
        <source>Il te reste %1 cette semaine. </source>
        <translation>今週の残りは %1。</translation>
    </message>
    <message>
        <source>Compléter ma semaine ›</source>
        <translation>週を埋める ›</translation>
    </message>
    <message>
        <source>Rien en attente, rien au programme. Je dors jusqu’à la prochaine fouille.</source>
        <translation>待ちもプログラムもなし。次の探索まで眠るね。</translation>
    </message>
    <message numerus="yes">
        <source>sujets faits</source>
        <translation>
            <numerusform>件済み</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>de ta semaine</source>
        <translation>週のうち</translation>
    </message>
    <message>
        <source>aujourd’hui %1</source>
        <translation>今日 %1</translation>
    </message>
    <message>
        <source>demain %1</source>
        <translation>明日 %1</translation>
    </message>
    <message>
        <source>Fouille en cours</source>
        <translation>探索中</translation>
    </message>
    <message>
        <source>Fouille %1</source>
        <translation>探索 %1</translation>
    </message>
    <message>
        <source>Ta semaine</source>
        <translation>きみの週</translation>
    </message>
    <message>
        <source>Programme fini.</source>
        <translation>プログラム完了。</translation>
    </message>
    <message>
        <source>Compléter ›</source>
        <translation>埋める ›</translation>
    </message>
    <message>
        <source>Je dors jusqu’à la prochaine fouille.</source>
        <translation>次の探索まで眠るね。</translation>
    </message>
    <message>
        <source>À lire ensuite</source>
        <translation>次に読む</translation>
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
        <translation>ウィジェットを閉じる</translation>
    </message>
    <message>
        <source>Widget pelko</source>
        <translation>pelko ウィジェット</translation>
    </message>
    <message>
        <source>Trier tes sujets dans pelko</source>
        <translation>pelko でトピックを仕分ける</translation>
    </message>
    <message>
        <source>Compléter ta semaine dans pelko</source>
        <translation>pelko できみの週を埋める</translation>
    </message>
    <message>
        <source>Ouvrir ton programme dans pelko</source>
        <translation>pelko でプログラムを開く</translation>
    </message>
</context>
<context>
    <name>PendingSource</name>
    <message>
        <source>Vidéo</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Je lis le titre, la description, les chapitres et les liens cités, pas la vidéo elle-même.</source>
        <translation>タイトル、説明、チャプター、引用リンクを読むよ。動画そのものは見ない。</translation>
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
        <translation>アイデア</translation>
    </message>
    <message>
        <source>ajouté </source>
        <translation>追加 </translation>
    </message>
    <message>
        <source>ne se lit pas sans compte&#xa0;: je cherche le sujet ailleurs à partir de ton pourquoi.</source>
        <translation>はアカウントなしでは読めない。きみの理由をもとに別の場所で探すね。</translation>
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
        <translation>%1 回延期</translation>
    </message>
</context>
<context>
    <name>Pipeline</name>
    <message>
        <source>Consigne du moteur absente de l’app.</source>
        <translation>エンジンの指示がアプリにない。</translation>
    </message>
    <message>
        <source>réponse du moteur illisible</source>
        <translation>エンジンの応答が読めない</translation>
    </message>
    <message>
        <source>Ouvrir le lien et décider s’il vaut une recherche de plus.</source>
        <translation>リンクを開いて、もう一度探す価値があるか決める。</translation>
    </message>
    <message>
        <source>Je n’ai rien pu lire sur ce sujet&#xa0;: à creuser.</source>
        <translation>このトピックについて何も読めなかった。掘り下げが必要。</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>À chaque fouille</source>
        <translation>探索のたびに</translation>
    </message>
    <message>
        <source>Seulement si urgent</source>
        <translation>緊急のときだけ</translation>
    </message>
    <message>
        <source>Jamais</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Clair</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Sombre</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Terminal par défaut</source>
        <translation>デフォルトのターミナル</translation>
    </message>
</context>
<context>
    <name>ProgramActions</name>
    <message>
        <source>Jugé «&#xa0;%1&#xa0;».</source>
        <translation>「%1」と判定しました。</translation>
    </message>
    <message>
        <source>✓ Fait</source>
        <translation>✓ 済み</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>延期</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Mis de côté</source>
        <translation>後回し</translation>
    </message>
    <message>
        <source>Fait</source>
        <translation>済み</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>プログラムに残す</translation>
    </message>
    <message>
        <source>Remettre à trier</source>
        <translation>仕分けに戻す</translation>
    </message>
    <message>
        <source>Ça valait le coup&#xa0;?</source>
        <translation>価値はあった？</translation>
    </message>
    <message>
        <source>Fait.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Reporté en réserve.</source>
        <translation>リザーブに先送りしました。</translation>
    </message>
    <message>
        <source>Retiré du programme.</source>
        <translation>プログラムから外しました。</translation>
    </message>
    <message>
        <source>Gardé pour le programme.</source>
        <translation>プログラムに残しました。</translation>
    </message>
    <message>
        <source>Remis à trier.</source>
        <translation>仕分けに戻しました。</translation>
    </message>
    <message>
        <source>Retiré de la réserve.</source>
        <translation>リザーブから外しました。</translation>
    </message>
</context>
<context>
    <name>ProgramKeys</name>
    <message>
        <source>Fait</source>
        <translation>済み</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>延期</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>プログラムに残す</translation>
    </message>
    <message>
        <source>Remettre à trier</source>
        <translation>仕分けに戻す</translation>
    </message>
    <message>
        <source>Bof, Utile, Pépite</source>
        <translation>いまいち、役立つ、逸品</translation>
    </message>
    <message>
        <source>Un écran plus haut, plus bas</source>
        <translation>1画面ぶん上へ、下へ</translation>
    </message>
    <message>
        <source>Premier, dernier sujet</source>
        <translation>最初、最後のトピック</translation>
    </message>
    <message>
        <source>%1 ou %2 pour réduire · après une action, le sujet suivant s’affiche</source>
        <translation>%1 か %2 で縮める · 操作すると次のトピックが出るよ</translation>
    </message>
</context>
<context>
    <name>ProjectEditor</name>
    <message>
        <source>Retirer</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Aucun dossier</source>
        <translation>フォルダーなし</translation>
    </message>
    <message>
        <source>Fouillé d’après sa description</source>
        <translation>説明文から探索</translation>
    </message>
    <message>
        <source>Changer…</source>
        <translation>変更…</translation>
    </message>
    <message>
        <source>Choisir…</source>
        <translation>選ぶ…</translation>
    </message>
    <message>
        <source>Changer de dossier</source>
        <translation>フォルダーを変更</translation>
    </message>
    <message>
        <source>Choisir un dossier</source>
        <translation>フォルダーを選ぶ</translation>
    </message>
    <message>
        <source>Masquer</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>表示</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances · envoyé à chaque fouille</source>
        <translation>
            <numerusform>依存関係 %n 件 · 探索のたびに送信</numerusform>
        </translation>
    </message>
    <message>
        <source>Pas de fichier de dépendances ici&#xa0;: rien n’est lu, il fouille d’après la phrase.</source>
        <translation>ここには依存関係ファイルがないよ。何も読まず、説明文から探す。</translation>
    </message>
    <message>
        <source>Seul fichier lu&#xa0;: </source>
        <translation>読むファイルはこれだけ: </translation>
    </message>
</context>
<context>
    <name>QuotaLine</name>
    <message>
        <source>Chaque fouille compte dans ton quota, comme une conversation. Par défaut, une par semaine, le lundi.</source>
        <translation>探索は会話と同じように、きみの利用枠にカウントされるよ。デフォルトは週 1 回、月曜日。</translation>
    </message>
</context>
<context>
    <name>RadiusZone</name>
    <message>
        <source>Chez toi</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Autour</source>
        <translation>周辺</translation>
    </message>
    <message>
        <source>Terres inconnues</source>
        <translation>未知の土地</translation>
    </message>
    <message>
        <source>SEULEMENT CHEZ TOI</source>
        <translation>ホームだけ</translation>
    </message>
    <message>
        <source>AUTOUR DE CHEZ TOI</source>
        <translation>ホームの周辺</translation>
    </message>
    <message>
        <source>JUSQU’AUX TERRES INCONNUES</source>
        <translation>未知の土地まで</translation>
    </message>
    <message>
        <source>Je ne regarde que tes dépendances et tes outils.</source>
        <translation>きみの依存関係とツールだけを見るよ。</translation>
    </message>
    <message>
        <source>Tes dépendances d’abord, puis les outils voisins et leurs alternatives.</source>
        <translation>まず依存関係、それから近いツールとその代替。</translation>
    </message>
    <message>
        <source>Tes dépendances, leurs voisins, et quelques découvertes hors de tes domaines.</source>
        <translation>依存関係とその周辺、それに分野の外の発見を少し。</translation>
    </message>
</context>
<context>
    <name>Reflex</name>
    <message>
        <source>Les mises à jour de ta stack passent avant les nouveautés.</source>
        <translation>スタックのアップデートを新着より優先。</translation>
    </message>
    <message>
        <source>tu en gardes %1 %, contre %2 % pour le reste</source>
        <translation>%1 % を残している（その他は %2 %）</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ リザーブ</translation>
    </message>
    <message>
        <source>Les sujets longs attendent un créneau libre.</source>
        <translation>長いトピックは空き時間を待つ。</translation>
    </message>
    <message>
        <source>%1 t’intéresse peu en ce moment.</source>
        <translation>今は %1 にあまり興味がない。</translation>
    </message>
    <message>
        <source>Les sujets sur %1</source>
        <translation>%1 についてのトピック</translation>
    </message>
    <message>
        <source>Les sujets de %1</source>
        <translation>%1 のトピック</translation>
    </message>
    <message>
        <source>%1 valent plus pour toi que je ne le pensais.</source>
        <translation>%1 は思っていたよりきみにとって価値がある。</translation>
    </message>
    <message>
        <source>%1 valent moins pour toi que je ne le pensais.</source>
        <translation>%1 は思っていたよりきみにとって価値が低い。</translation>
    </message>
    <message>
        <source>Ce qui remonte</source>
        <translation>上がっているもの</translation>
    </message>
    <message>
        <source>Ce qui descend</source>
        <translation>下がっているもの</translation>
    </message>
    <message>
        <source>Ce qui attend</source>
        <translation>待っているもの</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets d’une heure ou plus remis à plus tard sur %1</source>
        <translation>
            <numerusform>%1 件中、1 時間以上のトピック %n 件を延期</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets écartés sur %1</source>
        <translation>
            <numerusform>%1 件中 %n 件を外した</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n corrections, +%1 en moyenne</source>
        <translation>
            <numerusform>修正 %n 件、平均 +%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n corrections, −%1 en moyenne</source>
        <translation>
            <numerusform>修正 %n 件、平均 −%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Les sujets «&#xa0;%1&#xa0;» sont souvent écartés.</source>
        <translation>「%1」のトピックはよく外される。</translation>
    </message>
    <message>
        <source>%1 «&#xa0;Pas pour moi&#xa0;» sur %2</source>
        <translation>%2 件中 %1 件が「自分向きじゃない」</translation>
    </message>
    <message>
        <source>Les sujets de type «&#xa0;%1&#xa0;»</source>
        <translation>「%1」タイプのトピック</translation>
    </message>
</context>
<context>
    <name>ReportGeometry</name>
    <message numerus="yes">
        <source>%1 pts</source>
        <translation>
            <numerusform>%1 pt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportScreen</name>
    <message>
        <source>Ce que ta veille t’a apporté</source>
        <translation>ウォッチがきみにもたらしたもの</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>振り返り</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%2 中 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n adoptés sur %1</source>
        <translation>
            <numerusform>%1 中 %n 採用</numerusform>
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
        <translation>評価 10/10、逸品</translation>
    </message>
    <message>
        <source>Note %1 sur 10</source>
        <translation>評価 %1/10</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Pas de note&#xa0;: rien n’a pu être lu</source>
        <translation>評価なし: 何も読めなかった</translation>
    </message>
</context>
<context>
    <name>ScreenRegistry</name>
    <message>
        <source>Réglages</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Calibrage</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Prochaine fouille</source>
        <translation>次の探索</translation>
    </message>
</context>
<context>
    <name>SearchEngine</name>
    <message>
        <source>Erreur inattendue.</source>
        <translation>予期しないエラー。</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté. Ouvre pelko pour te reconnecter.</source>
        <translation>%1 のログインが切れている。pelko を開いてログインし直してね。</translation>
    </message>
    <message>
        <source>Tes sujets</source>
        <translation>きみのトピック</translation>
    </message>
    <message>
        <source>Tes sites</source>
        <translation>きみのサイト</translation>
    </message>
    <message>
        <source>Lecture et tri</source>
        <translation>読み込みと仕分け</translation>
    </message>
    <message>
        <source>Tes captures</source>
        <translation>きみのキャプチャ</translation>
    </message>
    <message>
        <source>Fouille arrêtée&#xa0;: </source>
        <translation>探索が止まった: </translation>
    </message>
    <message>
        <source>Tes sujets&#xa0;: </source>
        <translation>きみのトピック: </translation>
    </message>
    <message>
        <source>Tes sites&#xa0;: </source>
        <translation>きみのサイト: </translation>
    </message>
    <message>
        <source>Recherche des pages illisibles&#xa0;: </source>
        <translation>読めないページを探しています: </translation>
    </message>
    <message>
        <source>Lecture et tri&#xa0;: </source>
        <translation>読み込みと仕分け: </translation>
    </message>
    <message>
        <source>Rien à fouiller&#xa0;: ajoute un dossier de projet ou un sujet dans Ton territoire.</source>
        <translation>探すものがないよ。きみのテリトリーにプロジェクトのフォルダーかトピックを追加してね。</translation>
    </message>
</context>
<context>
    <name>SearchResults</name>
    <message>
        <source>En attente d’étude</source>
        <translation>調査待ち</translation>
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
        <translation>検索</translation>
    </message>
    <message>
        <source>Aucun sujet</source>
        <translation>トピックなし</translation>
    </message>
    <message>
        <source>Fouille du %1</source>
        <translation>%1の探索</translation>
    </message>
    <message>
        <source>Fouille en cours · %1</source>
        <translation>探索中 · %1</translation>
    </message>
    <message>
        <source>Première fouille à venir</source>
        <translation>最初の探索はこれから</translation>
    </message>
    <message>
        <source>Tous les sujets de la fouille sont triés</source>
        <translation>探索のトピックは全部仕分け済み</translation>
    </message>
    <message>
        <source>Environ %1 de tri · %2 de lecture</source>
        <translation>仕分け約 %1 · 読むのに %2</translation>
    </message>
    <message>
        <source>Cette semaine</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>Rempli à %1 % de tes %2</source>
        <translation>%2 のうち %1 % 埋まっている</translation>
    </message>
    <message>
        <source>Ce que tu as mis de côté</source>
        <translation>きみが後回しにしたもの</translation>
    </message>
    <message>
        <source>Tout ce que tu as fait</source>
        <translation>きみがやったこと全部</translation>
    </message>
    <message>
        <source>Là où le pelko a le droit de fouiner, et comment</source>
        <translation>pelko が探っていい場所と、その方法</translation>
    </message>
    <message>
        <source>Tes changements comptent dès la prochaine fouille · %1</source>
        <translation>変更は次の探索から反映 · %1</translation>
    </message>
    <message>
        <source>Ce que ta veille t’a apporté</source>
        <translation>ウォッチがきみにもたらしたもの</translation>
    </message>
    <message>
        <source>suivant ›</source>
        <translation>次へ ›</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets au programme</source>
        <translation>
            <numerusform>プログラムに %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets</source>
        <translation>
            <numerusform>%n 件のトピック</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>未仕分けのトピック %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%2 中 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n adoptés sur %1</source>
        <translation>
            <numerusform>%1 中 %n 採用</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SectionSwitch</name>
    <message>
        <source>Je fouille pour toi…</source>
        <translation>きみのために探しているよ…</translation>
    </message>
    <message>
        <source>Pile vide.</source>
        <translation>山は空っぽ。</translation>
    </message>
    <message>
        <source>Tout est trié. Prochaine fouille %1.</source>
        <translation>全部仕分け済み。次の探索 %1。</translation>
    </message>
    <message>
        <source>Voir le programme</source>
        <translation>プログラムを見る</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>今すぐ探す</translation>
    </message>
    <message>
        <source>Programme fini, il te reste %1.</source>
        <translation>プログラム完了、残り %1。</translation>
    </message>
    <message>
        <source>Tout ce que tu as gardé est fait. Je peux fouiller maintenant pour remplir le reste de ta semaine, sans attendre %1.</source>
        <translation>残したものは全部済んだよ。%1 を待たずに、今探して週の残りを埋められるよ。</translation>
    </message>
    <message>
        <source>Voir la réserve</source>
        <translation>リザーブを見る</translation>
    </message>
    <message>
        <source>Ton programme est vide.</source>
        <translation>プログラムは空っぽ。</translation>
    </message>
    <message>
        <source>Ce que tu gardes au tri arrive ici, rangé par urgence et par note.</source>
        <translation>仕分けで残したものがここに来るよ。緊急度と評価の順に並ぶ。</translation>
    </message>
    <message>
        <source>Aller trier</source>
        <translation>仕分けに行く</translation>
    </message>
    <message>
        <source>Rien en réserve.</source>
        <translation>リザーブは空っぽ。</translation>
    </message>
    <message>
        <source>Ta bibliothèque est vide.</source>
        <translation>ライブラリは空っぽ。</translation>
    </message>
    <message>
        <source>Les sujets que tu termines dans ton programme viennent s’y ranger.</source>
        <translation>プログラムで終えたトピックがここに収まるよ。</translation>
    </message>
    <message>
        <source>Ta liste repart de zéro.</source>
        <translation>リストはまっさらから再スタートだよ。</translation>
    </message>
    <message>
        <source>Tes anciens sujets sont dans le fichier mis de côté, intacts. Prochaine fouille %1.</source>
        <translation>前のトピックは取り分けたファイルにそのまま残ってるよ。次の探索 %1。</translation>
    </message>
    <message>
        <source>Les nouveaux sujets arrivent dans quelques minutes. Tu peux continuer ailleurs&#xa0;: je te préviens.</source>
        <translation>新しいトピックは数分で届くよ。ほかのことをしていて大丈夫、知らせるね。</translation>
    </message>
    <message>
        <source>Les sujets mis de côté avec «&#xa0;Plus tard&#xa0;» t’attendent ici. Je te les ressors quand ils bougent.</source>
        <translation>「あとで」で後回しにしたトピックがここで待っているよ。動きがあったらまた出すね。</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Apparence</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Veille</source>
        <translation>ウォッチ</translation>
    </message>
    <message>
        <source>Lancement</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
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
        <translation>Space</translation>
    </message>
</context>
<context>
    <name>ShortcutsSheet</name>
    <message>
        <source>Partout</source>
        <translation>どこでも</translation>
    </message>
    <message>
        <source>À trier</source>
        <translation>未仕分け</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Lancer dans %1 ou approfondir avec %2</source>
        <translation>%1 で始めるか、%2 で深掘り</translation>
    </message>
    <message>
        <source>Réserve et Bibliothèque</source>
        <translation>リザーブとライブラリ</translation>
    </message>
</context>
<context>
    <name>SourceList</name>
    <message>
        <source>Sources</source>
        <translation>ソース</translation>
    </message>
</context>
<context>
    <name>StartRefusal</name>
    <message>
        <source>Fermer</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Pelko ne démarre pas&#xa0;: son dossier de données est inutilisable</source>
        <translation>Pelko を起動できません：データフォルダーが使用できません</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2. Pelko y garde tes sujets et doit pouvoir y écrire. Corrige-le, puis relance Pelko.</source>
        <translation>%1：%2。Pelko はここにトピックを保存するため、書き込める必要があります。問題を直してから Pelko を再起動してください。</translation>
    </message>
    <message>
        <source>Un fichier occupe la place de ce dossier</source>
        <translation>このフォルダーの場所にファイルがあります</translation>
    </message>
    <message>
        <source>Pelko ne démarre pas&#xa0;: son dossier n’est pas protégé</source>
        <translation>Pelko を起動できません：フォルダーが保護されていません</translation>
    </message>
    <message>
        <source>D’autres comptes de cet ordinateur peuvent écrire dans le dossier de données de Pelko (%1)&#xa0;: ils pourraient modifier tes sujets ou empêcher Pelko de démarrer. Réserve ce dossier à ton compte (chmod 700 «&#xa0;%1&#xa0;»), puis relance Pelko.</source>
        <translation>このコンピューターのほかのアカウントが Pelko のデータフォルダー（%1）に書き込めます。トピックを変更されたり、Pelko の起動を妨げられたりするおそれがあります。このフォルダーを自分のアカウント専用にして（chmod 700 「%1」）、Pelko をもう一度起動してください。</translation>
    </message>
    <message>
        <source>Pelko tourne déjà</source>
        <translation>Pelko はすでに起動しています</translation>
    </message>
    <message>
        <source>Un autre Pelko se sert déjà de ton dossier de données (%1), mais il ne répond pas. Attends qu’il ait fini de démarrer, ou ferme-le, puis relance Pelko.</source>
        <translation>別の Pelko がデータフォルダ（%1）をすでに使っていますが、応答しません。起動が終わるのを待つか、それを閉じてから、Pelko をもう一度起動してください。</translation>
    </message>
</context>
<context>
    <name>TerminalLauncher</name>
    <message>
        <source>le terminal choisi est introuvable.</source>
        <translation>選んだターミナルが見つからない。</translation>
    </message>
    <message>
        <source>le dossier du projet est introuvable.</source>
        <translation>プロジェクトのフォルダーが見つからない。</translation>
    </message>
    <message>
        <source>Le Terminal n’a pas pu être ouvert&#xa0;: %1</source>
        <translation>ターミナルを開けなかった: %1</translation>
    </message>
</context>
<context>
    <name>TerritoryEdits</name>
    <message>
        <source>un projet</source>
        <translation>プロジェクト</translation>
    </message>
</context>
<context>
    <name>Tier</name>
    <message>
        <source>Urgent</source>
        <translation>緊急</translation>
    </message>
    <message>
        <source>Très pertinent</source>
        <translation>とても関連</translation>
    </message>
    <message>
        <source>Pertinent</source>
        <translation>関連</translation>
    </message>
    <message>
        <source>À connaître</source>
        <translation>知っておくと良い</translation>
    </message>
    <message>
        <source>À creuser</source>
        <translation>掘り下げたい</translation>
    </message>
    <message>
        <source>Urgent</source>
        <comment>plural</comment>
        <translation>緊急</translation>
    </message>
    <message>
        <source>Très pertinents</source>
        <translation>とても関連</translation>
    </message>
    <message>
        <source>Pertinents</source>
        <translation>関連</translation>
    </message>
    <message>
        <source>À connaître</source>
        <comment>plural</comment>
        <translation>知っておくと良い</translation>
    </message>
    <message>
        <source>À creuser</source>
        <comment>plural</comment>
        <translation>掘り下げたい</translation>
    </message>
</context>
<context>
    <name>Topic</name>
    <message>
        <source>Sécurité</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Changement cassant</source>
        <translation>互換性のない変更</translation>
    </message>
    <message>
        <source>À migrer</source>
        <translation>移行が必要</translation>
    </message>
    <message>
        <source>Amélioration</source>
        <translation>改善</translation>
    </message>
    <message>
        <source>Nouvelle API</source>
        <translation>新しい API</translation>
    </message>
    <message>
        <source>Outillage</source>
        <translation>ツール類</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>記事</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Outil</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>Produit</source>
        <translation>プロダクト</translation>
    </message>
    <message>
        <source>Discussion</source>
        <translation>ディスカッション</translation>
    </message>
    <message>
        <source>Annonce</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Avant le %1</source>
        <translation>%1 まで</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>緊急</translation>
    </message>
    <message>
        <source>Publié le %1</source>
        <translation>%1 公開</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
</context>
<context>
    <name>TopicFileSync</name>
    <message>
        <source>Je n’arrive pas à lire ton fichier de sujets (erreur du disque)&#xa0;: je n’écris pas par-dessus</source>
        <translation>トピックファイルを読めません（ディスクのエラー）。上書きはしません</translation>
    </message>
    <message>
        <source>Un autre programme écrit encore ton fichier de sujets&#xa0;: je n’écris pas par-dessus</source>
        <translation>別のプログラムがまだトピックファイルを書き込んでいます。上書きはしません</translation>
    </message>
    <message>
        <source>Ton dossier de données a été remplacé pendant que je tournais (une copie, une restauration)&#xa0;: je n’y écris plus. Quitte et relance Pelko pour reprendre sur ce dossier</source>
        <translation>実行中にデータフォルダーが置き換えられました（コピーや復元）。もう書き込みません。このフォルダーで続けるには Pelko を終了して起動し直してください</translation>
    </message>
    <message>
        <source>Le fichier %1 est en lecture seule</source>
        <translation>ファイル %1 は読み取り専用です</translation>
    </message>
    <message>
        <source>Ton fichier de sujets est illisible et je n’ai pas pu le mettre de côté : je n’écris pas par-dessus</source>
        <translation>トピックのファイルが読めず、別に取っておくこともできなかった。上書きはしない</translation>
    </message>
</context>
<context>
    <name>TriageBar</name>
    <message>
        <source>Garder</source>
        <translation>残す</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>あとで</translation>
    </message>
    <message>
        <source>Pas pour moi</source>
        <translation>自分向きじゃない</translation>
    </message>
    <message>
        <source>Gardé pour le programme.</source>
        <translation>プログラムに残しました。</translation>
    </message>
    <message>
        <source>Mis en réserve.</source>
        <translation>リザーブに入れました。</translation>
    </message>
    <message>
        <source>Mis de côté.</source>
        <translation>見送りました。</translation>
    </message>
</context>
<context>
    <name>TriageHint</name>
    <message>
        <source>%1 sur %2</source>
        <translation>%2 中 %1</translation>
    </message>
</context>
<context>
    <name>UnsavedQuitSheet</name>
    <message>
        <source>%1. Si tu quittes maintenant, tes derniers changements sont perdus. Je peux réessayer, ou, puisque je ne peux rien écrire à côté de ton fichier, garder une copie de tes sujets dans %2.</source>
        <translation>%1。今終了すると、最新の変更は失われます。もう一度試すか、ファイルの横には何も書き込めないため、トピックのコピーを %2 に保存できます。</translation>
    </message>
    <message>
        <source>Tes derniers changements ne sont pas enregistrés.</source>
        <translation>最近の変更が保存されていません。</translation>
    </message>
    <message>
        <source>%1. Si tu quittes maintenant, tes derniers changements sont perdus. Je peux réessayer, ou garder une copie de tes sujets à côté de ton fichier, dans %2.</source>
        <translation>%1。いま終了すると、最近の変更は失われます。もう一度試すか、トピックのコピーをファイルの横（%2）に残せます。</translation>
    </message>
    <message>
        <source>L’enregistrement n’a pas fini à temps</source>
        <translation>保存が時間内に終わりませんでした</translation>
    </message>
    <message>
        <source>Je n’ai pas pu écrire la copie non plus&#xa0;: %1</source>
        <translation>コピーも書き込めませんでした：%1</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Garder une copie</source>
        <translation>コピーを残す</translation>
    </message>
    <message>
        <source>Quitter quand même</source>
        <translation>それでも終了</translation>
    </message>
</context>
<context>
    <name>WeekTile</name>
    <message>
        <source>Semaine remplie ✓</source>
        <translation>週がいっぱい ✓</translation>
    </message>
    <message>
        <source>%1 au programme</source>
        <translation>プログラムに %1</translation>
    </message>
    <message>
        <source>reste %1, tout au programme</source>
        <translation>残り %1、すべてプログラムに</translation>
    </message>
    <message>
        <source>programme vide</source>
        <translation>プログラムは空</translation>
    </message>
    <message>
        <source>Compléter ma semaine ›</source>
        <translation>週を埋める ›</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Ajouter un sujet, depuis n’importe quelle app</source>
        <translation>どのアプリからでもトピックを追加</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>トピックを追加</translation>
    </message>
    <message>
        <source>Aller à une rubrique</source>
        <translation>セクションへ移動</translation>
    </message>
    <message>
        <source>Passer du menu au contenu</source>
        <translation>メニューとコンテンツを行き来</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>今すぐ探す</translation>
    </message>
    <message>
        <source>Annuler le dernier tri</source>
        <translation>最後の仕分けを取り消す</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>%1  ou  %2</source>
        <translation>%1  または  %2</translation>
    </message>
    <message>
        <source>Ces raccourcis</source>
        <translation>このショートカット</translation>
    </message>
</context>
<context>
    <name>Worth</name>
    <message>
        <source>Bof</source>
        <translation>いまいち</translation>
    </message>
    <message>
        <source>Utile</source>
        <translation>役立つ</translation>
    </message>
    <message>
        <source>Pépite</source>
        <translation>逸品</translation>
    </message>
</context>
<context>
    <name>pelko::app::MenuCommands</name>
    <message>
        <source>Fouiller maintenant</source>
        <translation>今すぐ探す</translation>
    </message>
    <message>
        <source>Rechercher des mises à jour…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Réglages…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Raccourcis clavier</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Envoyer un retour…</source>
        <translation>フィードバックを送る…</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Annuler le tri</source>
        <translation>仕分けを取り消す</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Masquer la barre latérale</source>
        <translation>サイドバーを隠す</translation>
    </message>
    <message>
        <source>Afficher la barre latérale</source>
        <translation>サイドバーを表示</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Aller</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Fouille</source>
        <translation>探索</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>pelko::app::Notifier</name>
    <message>
        <source>Urgent · %1</source>
        <translation>緊急 · %1</translation>
    </message>
    <message>
        <source>ta stack</source>
        <translation>きみのスタック</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Trier maintenant</source>
        <translation>今すぐ仕分ける</translation>
    </message>
    <message>
        <source>Je n’ai pas pu fouiller</source>
        <translation>探索できなかった</translation>
    </message>
    <message>
        <source>Ton programme de la semaine</source>
        <translation>今週のプログラム</translation>
    </message>
    <message numerus="yes">
        <source>et %n autres sujets à trier</source>
        <translation>
            <numerusform>ほかに未仕分けのトピック %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>未仕分けのトピック %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets t’attendent encore. Un créneau avant le week-end&#xa0;?</source>
        <translation>
            <numerusform>%n 件のトピックがまだ待っているよ。週末の前にひと枠どう？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::app::PelkoApplication</name>
    <message>
        <source>Ouvrir pelko</source>
        <translation>pelko を開く</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>トピックを追加</translation>
    </message>
</context>
<context>
    <name>pelko::design::ComingSoon</name>
    <message>
        <source>Bientôt ici</source>
        <translation>もうすぐここに</translation>
    </message>
</context>
<context>
    <name>pelko::design::SourceBadge</name>
    <message>
        <source>Idée</source>
        <translation>アイデア</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>ファイル</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::AiStep</name>
    <message>
        <source>Je fouille le web pour toi.</source>
        <translation>きみのために Web を探すよ。</translation>
    </message>
    <message>
        <source>Tu pourras toujours changer d’IA plus tard dans les Réglages.</source>
        <translation>AI はあとからいつでも設定で変えられるよ。</translation>
    </message>
    <message>
        <source>Je n’ai trouvé aucune IA sur ton ordi. Choisis celle qui va avec un compte que tu as déjà.</source>
        <translation>このパソコンに AI が見つからなかった。もう持っているアカウントに合うものを選んでね。</translation>
    </message>
    <message>
        <source>Continuer avec %1</source>
        <translation>%1 で続ける</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Avec laquelle de tes IA&#xa0;? Je fouille avec ton compte, comme si tu lui parlais toi-même.</source>
        <translation>どの AI を使う？ きみが直接話すみたいに、きみのアカウントで探すよ。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::CalibrationSheet</name>
    <message>
        <source>Ton premier tri est fait</source>
        <translation>最初の仕分けが終わったよ</translation>
    </message>
    <message>
        <source>PREMIER TRI</source>
        <translation>最初の仕分け</translation>
    </message>
    <message>
        <source>Ces sujets étaient…</source>
        <translation>これらのトピックは…</translation>
    </message>
    <message>
        <source>C’est réglé</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CE QUE J’AI APPRIS</source>
        <translation>学んだこと</translation>
    </message>
    <message>
        <source>Tout se retouche dans Ton territoire&#xa0;: rayon et réflexes.</source>
        <translation>範囲もリフレックスも、全部きみのテリトリーで調整できるよ。</translation>
    </message>
    <message>
        <source>Rien de net encore&#xa0;: tes choix ne dessinent pas de règle. J’apprends à chaque tri, et tu verras mes réflexes dans Ton territoire.</source>
        <translation>まだはっきりしない。きみの選択からルールは見えてこない。仕分けのたびに学ぶから、リフレックスはきみのテリトリーで見られるよ。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::GroundStep</name>
    <message>
        <source>Je fouillerai pour un</source>
        <translation>こんな人のために探すよ:</translation>
    </message>
    <message>
        <source>Ton métier</source>
        <translation>きみの仕事</translation>
    </message>
    <message>
        <source>Tes projets</source>
        <translation>きみのプロジェクト</translation>
    </message>
    <message>
        <source>Dépose le dossier d’un projet</source>
        <translation>プロジェクトのフォルダーをドロップ</translation>
    </message>
    <message>
        <source>Je lis ses dépendances pour suivre ta stack, rien d’autre.</source>
        <translation>スタックを追うために依存関係を読むだけ。ほかは何も読まないよ。</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>フォルダーを選ぶ…</translation>
    </message>
    <message>
        <source>Dépose un dossier ici, ou</source>
        <translation>ここにフォルダーをドロップするか、</translation>
    </message>
    <message>
        <source>choisis-le</source>
        <translation>選んでね</translation>
    </message>
    <message>
        <source>Tes apps</source>
        <translation>きみのアプリ</translation>
    </message>
    <message>
        <source>clique pour écarter</source>
        <translation>クリックで除外</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Lancer la première fouille</source>
        <translation>最初の探索を始める</translation>
    </message>
    <message>
        <source>Montre-moi tes projets</source>
        <translation>プロジェクトを見せて</translation>
    </message>
    <message>
        <source>Voilà ce que j’ai trouvé</source>
        <translation>見つけたのはこれ</translation>
    </message>
    <message>
        <source>Ajoute au moins un sujet ou un projet</source>
        <translation>トピックかプロジェクトを 1 つ以上追加してね</translation>
    </message>
    <message>
        <source>%1 sur 6 · au-delà, la fouille se dilue</source>
        <translation>6 つ中 %1 · それ以上だと探索が薄まる</translation>
    </message>
    <message>
        <source>Retire un sujet pour en ajouter un</source>
        <translation>追加するには 1 つ外してね</translation>
    </message>
    <message>
        <source>Ajoute un sujet ou une envie…</source>
        <translation>トピックややりたいことを追加…</translation>
    </message>
    <message>
        <source>aucun fichier de dépendances</source>
        <translation>依存関係ファイルなし</translation>
    </message>
    <message>
        <source>Retirer %1</source>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>Choisis les dossiers de tes projets. Je lis seulement leurs fichiers de dépendances.</source>
        <translation>プロジェクトのフォルダーを選んでね。読むのは依存関係ファイルだけ。</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>追加</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances suivies</source>
        <translation>
            <numerusform>依存関係 %n 件を追跡</numerusform>
        </translation>
    </message>
    <message>
        <source>Dépose leurs dossiers&#xa0;: je lis leurs dépendances pour suivre ta stack, rien d’autre.</source>
        <translation>フォルダーをドロップしてね。スタックを追うために依存関係を読むだけ、ほかは何も読まないよ。</translation>
    </message>
    <message>
        <source>Lu sur ton ordi. Voilà où je chercherai&#xa0;: retire ce qui ne compte pas, ajoute ce qui manque.</source>
        <translation>このパソコンで読んだよ。ここを探すつもり: 関係ないものは外して、足りないものは足してね。</translation>
    </message>
    <message>
        <source>ton envie</source>
        <translation>きみのやりたいこと</translation>
    </message>
    <message>
        <source>%1 ajouté à tes sujets</source>
        <translation>%1 をトピックに追加しました</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::ReadyStep</name>
    <message>
        <source>Rien de solide cette fois. Je refouille lundi.</source>
        <translation>今回はしっかりしたものがなかった。月曜にまた探すね。</translation>
    </message>
    <message>
        <source>Ouvrir pelko</source>
        <translation>pelko を開く</translation>
    </message>
    <message numerus="yes">
        <source>Voir les %n sujets</source>
        <translation>
            <numerusform>%n 件のトピックを見る</numerusform>
        </translation>
    </message>
    <message>
        <source>La fouille s’est arrêtée en route.</source>
        <translation>探索が途中で止まった。</translation>
    </message>
    <message>
        <source>La première fouille n’a pas abouti.</source>
        <translation>最初の探索がうまくいかなかった。</translation>
    </message>
    <message>
        <source>C’est prêt.</source>
        <translation>準備できたよ。</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>もう一度試す</translation>
    </message>
    <message>
        <source>Choisir une autre IA</source>
        <translation>別の AI を選ぶ</translation>
    </message>
    <message>
        <source>Ouvrir pelko quand même</source>
        <translation>とりあえず pelko を開く</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets t’attendent dans À trier. Tu les tries au clavier&#xa0;: G, L, X.</source>
        <translation>
            <numerusform>未仕分けに %n 件のトピックが待っているよ。キーボードで仕分けてね: G、L、X。</numerusform>
        </translation>
    </message>
    <message>
        <source>Ton IA n’est pas prête&#xa0;: vérifie qu’elle est installée et connectée.</source>
        <translation>AI の準備ができていない。インストールとログインを確認してね。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::SearchingStep</name>
    <message>
        <source>Ensuite, je fouille seul chaque lundi à 8:00.</source>
        <translation>このあとは毎週月曜 8:00 にひとりで探すね。</translation>
    </message>
    <message>
        <source>Je fouille pour toi</source>
        <translation>きみのために探しているよ</translation>
    </message>
    <message>
        <source>En général quelques minutes par projet%1. Je te préviens quand c’est prêt.</source>
        <translation>たいていプロジェクトごとに数分%1。できたら知らせるね。</translation>
    </message>
</context>
<context>
    <name>pelko::base::FileWrite</name>
    <message>
        <source>Pelko n’a pas le droit d’écrire à cet endroit</source>
        <translation>Pelko にはそこへ書き込む権限がありません</translation>
    </message>
    <message>
        <source>Le disque est en lecture seule</source>
        <translation>ディスクは読み取り専用です</translation>
    </message>
    <message>
        <source>Le disque a signalé une erreur de lecture ou d’écriture</source>
        <translation>ディスクが読み書きのエラーを報告しました</translation>
    </message>
    <message>
        <source>Le dossier des données n’existe plus à cet endroit</source>
        <translation>データフォルダーはもうその場所にありません</translation>
    </message>
    <message>
        <source>Le chemin du fichier n’est pas utilisable</source>
        <translation>ファイルのパスが使えません</translation>
    </message>
    <message>
        <source>Le système manque de ressources pour ouvrir le fichier</source>
        <translation>システムにファイルを開くための資源が足りません</translation>
    </message>
    <message>
        <source>Erreur du système (%1)</source>
        <translation>システムエラー（%1）</translation>
    </message>
    <message>
        <source>Plus de place sur le disque</source>
        <translation>ディスクの空きがない</translation>
    </message>
    <message>
        <source>Écriture interrompue sans raison donnée par le système</source>
        <translation>システムが理由を示さないまま書き込みが止まった</translation>
    </message>
</context>
<context>
    <name>pelko::base::Updater</name>
    <message>
        <source>Tu es à jour</source>
        <translation>最新だよ</translation>
    </message>
    <message>
        <source>pelko %1 est la dernière version.</source>
        <translation>pelko %1 が最新バージョン。</translation>
    </message>
    <message>
        <source>La mise à jour n’a pas pu s’installer</source>
        <translation>アップデートをインストールできなかった</translation>
    </message>
    <message>
        <source>pelko reste dans sa version actuelle. Je réessaierai à la prochaine vérification.</source>
        <translation>pelko は今のバージョンのまま。次の確認でまた試すね。</translation>
    </message>
    <message>
        <source>Je n’ai pas pu vérifier les mises à jour</source>
        <translation>アップデートを確認できなかった</translation>
    </message>
    <message>
        <source>Vérifie ta connexion à Internet, puis réessaie.</source>
        <translation>インターネット接続を確認して、もう一度試してね。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::AccuracyCard</name>
    <message>
        <source>Le pelko apprend de toi</source>
        <translation>pelko はきみから学ぶ</translation>
    </message>
    <message>
        <source>Surestime</source>
        <translation>高く見すぎ</translation>
    </message>
    <message>
        <source>Sous-estime</source>
        <translation>低く見すぎ</translation>
    </message>
    <message>
        <source>vise juste</source>
        <translation>ぴったり</translation>
    </message>
    <message>
        <source>Écart moyen entre ma note et la tienne, sur tes corrections et tes Bof / Utile / Pépite</source>
        <translation>私の評価ときみの評価の平均のずれ（きみの修正といまいち / 役立つ / 逸品から）</translation>
    </message>
    <message numerus="yes">
        <source>d’écart avec tes notes, sur %n sujets</source>
        <translation>
            <numerusform>きみの評価とのずれ（%n 件）</numerusform>
        </translation>
    </message>
    <message>
        <source>Par rapport à %1&#xa0;: %2</source>
        <translation>%1 と比べて: %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::DomainTimeCard</name>
    <message>
        <source>Le remplacer ›</source>
        <translation>置き換える ›</translation>
    </message>
    <message>
        <source> réglé à %1, aucun sujet traité sur la période.</source>
        <translation> は %1 に設定、期間中に扱ったトピックなし。</translation>
    </message>
    <message>
        <source>Rien de gardé sur la période.</source>
        <translation>期間中に残したものはなし。</translation>
    </message>
    <message>
        <source>Tes domaines&#xa0;: prévu et réel</source>
        <translation>きみの分野: 予定と実際</translation>
    </message>
    <message>
        <source>1 case = 1 h · trait&#xa0;: prévu</source>
        <translation>1 マス = 1 時間 · 線: 予定</translation>
    </message>
    <message>
        <source>1 case = %1 h · trait&#xa0;: prévu</source>
        <translation>1 マス = %1 時間 · 線: 予定</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2 sur %3</source>
        <translation>%1: %3 中 %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::GemsCard</name>
    <message>
        <source>Tout voir dans la Bibliothèque ›</source>
        <translation>ライブラリで全部見る ›</translation>
    </message>
    <message>
        <source>Tes pépites</source>
        <translation>きみの逸品</translation>
    </message>
    <message>
        <source>adopté dans %1</source>
        <translation>%1 で採用</translation>
    </message>
    <message>
        <source>%1 sur la période</source>
        <translation>期間中 %1</translation>
    </message>
    <message>
        <source>Tes pépites · %1</source>
        <translation>きみの逸品 · %1</translation>
    </message>
    <message>
        <source>★ Pépite</source>
        <translation>★ 逸品</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::RegularityCard</name>
    <message>
        <source>Régularité</source>
        <translation>継続</translation>
    </message>
    <message>
        <source>autres jours</source>
        <translation>ほかの日</translation>
    </message>
    <message>
        <source>/ sem.</source>
        <translation>/ 週</translation>
    </message>
    <message numerus="yes">
        <source>%n semaines</source>
        <translation>
            <numerusform>%n 週</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::ReportCard</name>
    <message>
        <source>ÇA MONTE</source>
        <translation>上昇中</translation>
    </message>
    <message>
        <source>À SURVEILLER</source>
        <translation>要注目</translation>
    </message>
    <message>
        <source>Rien de marquant cette période.</source>
        <translation>この期間は目立ったことなし。</translation>
    </message>
    <message>
        <source>Rien à signaler.</source>
        <translation>特になし。</translation>
    </message>
    <message>
        <source>Part de tes décisions qui suivent ma note&#xa0;: gardé à 6 et plus, écarté en dessous.</source>
        <translation>私の評価に沿ったきみの判断の割合: 6 以上は残し、それ未満は外す。</translation>
    </message>
    <message>
        <source>Marque «&#xa0;Pépite&#xa0;» les sujets qui valaient vraiment le coup, dans la Bibliothèque&#xa0;: ils apparaîtront ici.</source>
        <translation>本当に価値があったトピックはライブラリで「逸品」にしてね。ここに出てくるよ。</translation>
    </message>
    <message>
        <source>d’affilée. Un pétale par jour&#xa0;: sa longueur = ton temps moyen ce jour-là, sur 4 semaines.</source>
        <translation>連続。1 日 1 枚の花びら: 長さ = 4 週間でのその曜日の平均時間。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::ReportPending</name>
    <message>
        <source>Ton premier bilan arrive bientôt.</source>
        <translation>最初の振り返りはもうすぐ。</translation>
    </message>
    <message>
        <source>Voir un bilan d’exemple</source>
        <translation>振り返りの例を見る</translation>
    </message>
    <message numerus="yes">
        <source>Il me faut au moins %n sujets faits pour te dire quelque chose de juste.</source>
        <translation>
            <numerusform>ちゃんとしたことを言うには、済んだトピックが %n 件以上必要だよ。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets faits sur %1</source>
        <translation>
            <numerusform>%1 件中 %n 件済み</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::TrendsCard</name>
    <message>
        <source>Tendances</source>
        <translation>トレンド</translation>
    </message>
</context>
<context>
    <name>pelko::share::ProjectChip</name>
    <message>
        <source>Choisi</source>
        <translation>選択済み</translation>
    </message>
</context>
<context>
    <name>pelko::share::ProjectChips</name>
    <message>
        <source>Pour quel projet&#xa0;?</source>
        <translation>どのプロジェクト？</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareCommandLine</name>
    <message>
        <source>Il manque le titre après --title.</source>
        <translation>--title のあとにタイトルがない。</translation>
    </message>
    <message>
        <source>Option inconnue&#xa0;: %1</source>
        <translation>不明なオプション: %1</translation>
    </message>
    <message>
        <source>Utilisation&#xa0;: pelko-share [--title TITRE] LIEN|FICHIER|TEXTE…
Garde une page, un fichier ou un texte pour la prochaine fouille de pelko.
Un texte peut aussi arriver sur l’entrée standard&#xa0;: echo &quot;…&quot; | pelko-share

  --title TITRE   le titre de ce que tu partages
  -h, --help      affiche cette aide
</source>
        <translation>使い方: pelko-share [--title タイトル] リンク|ファイル|テキスト…
ページ、ファイル、テキストを pelko の次の探索のために取っておく。
テキストは標準入力からも渡せる: echo &quot;…&quot; | pelko-share

  --title タイトル  共有するもののタイトル
  -h, --help        このヘルプを表示
</translation>
    </message>
    <message>
        <source>%1 est un dossier&#xa0;: je ne partage que des liens, des fichiers et du texte.</source>
        <translation>%1 はフォルダだよ。共有できるのはリンク、ファイル、テキストだけなんだ。</translation>
    </message>
    <message>
        <source>%1 n’est pas un fichier ordinaire&#xa0;: je ne le lis pas et ne le partage pas.</source>
        <translation>%1 は普通のファイルじゃないから、読まないし共有もしないよ。</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareModel</name>
    <message>
        <source>Je n’ai pas pu le transmettre à pelko. Ouvre pelko une fois, puis réessaie.</source>
        <translation>pelko に渡せなかった。一度 pelko を開いてから、もう一度試してね。</translation>
    </message>
    <message>
        <source>Ton disque est plein&#xa0;: je n’ai pas pu le garder pour pelko. Libère un peu de place, puis réessaie.</source>
        <translation>ディスクがいっぱいで、pelko のために取っておけなかった。少し空きを作ってから、もう一度試してね。</translation>
    </message>
    <message>
        <source>C’est trop long pour pelko (plus de 8 Mo)&#xa0;: raccourcis ton pourquoi, puis réessaie.</source>
        <translation>pelko には長すぎるよ（8 MB 超え）。理由を短くしてから、もう一度試してね。</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareSheet</name>
    <message>
        <source>pelko — À étudier à la prochaine fouille</source>
        <translation>pelko — 次の探索で調べる</translation>
    </message>
    <message>
        <source>À étudier à la prochaine fouille</source>
        <translation>次の探索で調べる</translation>
    </message>
    <message>
        <source>J’ai aussi le texte de la page, tel que tu le vois.</source>
        <translation>ページのテキストも、きみが見ているとおりに持っているよ。</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Dépose ici un lien, un fichier ou un texte.</source>
        <translation>リンク、ファイル、テキストをここにドロップ。</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)&#xa0;: ce que tu veux en tirer</source>
        <translation>なぜ？（任意）: そこから何を得たいか</translation>
    </message>
</context>
<context>
    <name>pelko::share::StandardInput</name>
    <message>
        <source>Le texte reçu sur l’entrée standard dépasse %1 Mo&#xa0;: je ne le partage pas.</source>
        <translation>標準入力で受け取ったテキストが %1 MB を超えているから、共有しないよ。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::NextSearchPanel</name>
    <message>
        <source>Prochaine fouille</source>
        <translation>次の探索</translation>
    </message>
    <message>
        <source>Changer les jours et l’heure</source>
        <translation>曜日と時刻を変える</translation>
    </message>
    <message>
        <source>Ce que je fouille</source>
        <translation>探すもの</translation>
    </message>
    <message>
        <source>Ton territoire ›</source>
        <translation>きみのテリトリー ›</translation>
    </message>
    <message>
        <source>Tout étudier maintenant</source>
        <translation>全部今すぐ調べる</translation>
    </message>
    <message>
        <source>Colle un lien ou tape une idée…</source>
        <translation>リンクを貼るか、アイデアを入力…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Rien en attente.</source>
        <translation>待ちはなし。</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>FOUILLE EN COURS</source>
        <translation>探索中</translation>
    </message>
    <message>
        <source>PROCHAINE FOUILLE</source>
        <translation>次の探索</translation>
    </message>
    <message>
        <source>En cours…</source>
        <translation>実行中…</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>今すぐ探す</translation>
    </message>
    <message>
        <source>Ce que tu m’as confié · %1</source>
        <translation>預かったもの · %1</translation>
    </message>
    <message>
        <source>Tes apps</source>
        <translation>きみのアプリ</translation>
    </message>
    <message>
        <source>Choisir les apps et les outils dont je tiens compte</source>
        <translation>考慮するアプリとツールを選ぶ</translation>
    </message>
    <message>
        <source>Rayon</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>clique pour écarter</source>
        <translation>クリックで除外</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances</source>
        <translation>
            <numerusform>依存関係 %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Un lien, un fichier ou une idée à creuser&#xa0;: ajoute-le ici, avec &lt;b&gt;%1&lt;/b&gt; ou depuis l’icône de pelko. Je l’étudierai à cette fouille.</source>
        <translation>掘り下げたいリンク、ファイル、アイデア: &lt;b&gt;%1&lt;/b&gt; か pelko のアイコンからここに追加してね。この探索で調べるよ。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::PendingRow</name>
    <message>
        <source>Étudier</source>
        <translation>調べる</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>L’étudier maintenant, sans attendre la fouille</source>
        <translation>探索を待たずに今すぐ調べる</translation>
    </message>
    <message>
        <source>Sans projet</source>
        <translation>プロジェクトなし</translation>
    </message>
    <message>
        <source>+ Ajouter un pourquoi</source>
        <translation>+ 理由を追加</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? ce que tu veux en tirer</source>
        <translation>なぜ？ そこから何を得たいか</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::ScheduleEditor</name>
    <message>
        <source>Passages du pelko</source>
        <translation>pelko の巡回</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Heure de la fouille</source>
        <translation>探索の時刻</translation>
    </message>
</context>
<context>
    <name>pelko::ui::capture::MenuBarPanel</name>
    <message>
        <source>  Ajouter un sujet</source>
        <translation>  トピックを追加</translation>
    </message>
    <message>
        <source>Ouvrir pelko</source>
        <translation>pelko を開く</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Un lien vient d’être copié</source>
        <translation>リンクがコピーされたよ</translation>
    </message>
    <message>
        <source>pelko ne le lit que si tu le colles</source>
        <translation>貼り付けたときだけ pelko が読むよ</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Colle, glisse ou tape une idée…</source>
        <translation>貼り付け、ドラッグ、またはアイデアを入力…</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Je l’étudie à la prochaine fouille.</source>
        <translation>次の探索で調べるね。</translation>
    </message>
    <message>
        <source>Étudier maintenant</source>
        <translation>今すぐ調べる</translation>
    </message>
    <message>
        <source>Aucun projet</source>
        <translation>プロジェクトなし</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)&#xa0;: ce que tu veux en tirer</source>
        <translation>なぜ？（任意）: そこから何を得たいか</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;?</source>
        <translation>なぜ？</translation>
    </message>
    <message>
        <source>Ajouté&#xa0;: %1</source>
        <translation>追加した: %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AddToolPopover</name>
    <message>
        <source>Un outil que tu utilises</source>
        <translation>使っているツール</translation>
    </message>
    <message>
        <source>Canva, Notion, Miro…</source>
        <translation>Canva、Notion、Miro…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Même s’il n’est pas installé&#xa0;: un site, une app web…</source>
        <translation>インストールしていなくても OK: サイトや Web アプリ…</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AgentSetupTile</name>
    <message>
        <source>Installer</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Autoriser pelko</source>
        <translation>pelko を許可</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>もう一度試す</translation>
    </message>
    <message>
        <source>Rouvrir la page</source>
        <translation>ページをもう一度開く</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Copier les commandes</source>
        <translation>コマンドをコピー</translation>
    </message>
    <message>
        <source>En attente…</source>
        <translation>待機中…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>ログイン済み</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AppsGrid</name>
    <message>
        <source>Tes apps et outils</source>
        <translation>きみのアプリとツール</translation>
    </message>
    <message>
        <source>Le retirer</source>
        <translation>削除する</translation>
    </message>
    <message>
        <source>Ajouter un outil</source>
        <translation>ツールを追加</translation>
    </message>
    <message>
        <source>Le reprendre</source>
        <translation>戻す</translation>
    </message>
    <message>
        <source>L’écarter</source>
        <translation>除外する</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefPending</name>
    <message>
        <source>Je n’ai pas pu écrire la fiche.</source>
        <translation>まとめを書けなかった。</translation>
    </message>
    <message>
        <source>Les sources n’ont pas répondu, ou ton IA non plus.</source>
        <translation>ソースも AI も応答しなかった。</translation>
    </message>
    <message>
        <source>J’écris la fiche de lecture…</source>
        <translation>読書まとめを書いているよ…</translation>
    </message>
    <message>
        <source>Je relis les sources · environ une minute</source>
        <translation>ソースを読み直しているよ · 約 1 分</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>もう一度試す</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefReading</name>
    <message>
        <source>SUR CETTE FICHE</source>
        <translation>このまとめの内容</translation>
    </message>
    <message>
        <source>%1 de lecture</source>
        <translation>読むのに %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sources relues</source>
        <translation>
            <numerusform>%n 件のソースを確認</numerusform>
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
        <translation>詳細</translation>
    </message>
    <message>
        <source>Pour %1</source>
        <translation>%1 にとって</translation>
    </message>
    <message>
        <source>Pour toi</source>
        <translation>きみにとって</translation>
    </message>
    <message>
        <source>Ce qui reste flou</source>
        <translation>まだはっきりしないこと</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Fiche de lecture · %1</source>
        <translation>読書まとめ · %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sources relues</source>
        <translation>
            <numerusform>%n 件のソースを確認</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CorrectionEditor</name>
    <message>
        <source>TA NOTE</source>
        <translation>きみの評価</translation>
    </message>
    <message>
        <source>Ou dis-le avec tes mots…</source>
        <translation>または自分の言葉で…</translation>
    </message>
    <message>
        <source>Retirer ma note</source>
        <translation>自分の評価を削除</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Combien ça vaut pour toi&#xa0;?</source>
        <translation>きみにとってどのくらいの価値？</translation>
    </message>
    <message>
        <source>Le pelko a mis %1. Ta note ne change rien à ce sujet-ci&#xa0;: elle lui apprend à mieux noter les prochains.</source>
        <translation>pelko の評価は %1。きみの評価はこのトピックを変えないけど、次からの評価を良くするのに役立つよ。</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)</source>
        <translation>なぜ？（任意）</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CriteriaRow</name>
    <message>
        <source>Pourquoi cette note</source>
        <translation>この評価の理由</translation>
    </message>
    <message>
        <source>Impact</source>
        <translation>影響</translation>
    </message>
    <message>
        <source>Utilisable</source>
        <translation>使える</translation>
    </message>
    <message>
        <source>Nouveauté</source>
        <translation>新しさ</translation>
    </message>
    <message>
        <source>Fiabilité</source>
        <translation>信頼性</translation>
    </message>
    <message>
        <source>Donne ta propre note&#xa0;: le pelko en tient compte aux prochaines fouilles</source>
        <translation>自分の評価をつけてね。pelko は次の探索から考慮するよ</translation>
    </message>
    <message>
        <source>Ta note&#xa0;: %1</source>
        <translation>きみの評価: %1</translation>
    </message>
    <message>
        <source>Pas d’accord&#xa0;?</source>
        <translation>納得いかない？</translation>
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
        <translation>コピーしたよ · %1 で貼り付けてね</translation>
    </message>
    <message>
        <source>Approfondir avec Claude</source>
        <translation>Claude で深掘り</translation>
    </message>
    <message>
        <source>Approfondir avec ChatGPT</source>
        <translation>ChatGPT で深掘り</translation>
    </message>
    <message>
        <source>Lancer dans Claude Code</source>
        <translation>Claude Code で始める</translation>
    </message>
    <message>
        <source>Lancer dans Codex</source>
        <translation>Codex で始める</translation>
    </message>
    <message>
        <source>Ouvre le terminal dans le dossier du projet.</source>
        <translation>プロジェクトのフォルダーでターミナルを開くよ。</translation>
    </message>
    <message>
        <source>le terminal ne répond pas.</source>
        <translation>ターミナルが応答しない。</translation>
    </message>
    <message>
        <source>ce dossier est fermé dans ton territoire.</source>
        <translation>このフォルダーはきみのテリトリーで閉じられている。</translation>
    </message>
    <message>
        <source>le terminal choisi est introuvable.</source>
        <translation>選んだターミナルが見つからない。</translation>
    </message>
    <message>
        <source>Lancement impossible</source>
        <translation>起動できない</translation>
    </message>
    <message>
        <source>Aucun navigateur ne s’est ouvert</source>
        <translation>ブラウザが開きませんでした</translation>
    </message>
    <message>
        <source>Le sujet est copié. Ouvre %1 dans ton navigateur, puis colle-le avec %2.</source>
        <translation>トピックをコピーしました。ブラウザで %1 を開き、%2 で貼り付けてください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copie le sujet et ouvre une conversation&#xa0;: colle-le, rien ne part sans toi.</source>
        <translation>トピックをコピーして会話を開くよ。貼り付けてね、きみなしには何も送られない。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::KeyedButton</name>
    <message>
        <source>Touche %1</source>
        <translation>キー %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::ScoreChip</name>
    <message>
        <source>La note du pelko</source>
        <translation>pelko の評価</translation>
    </message>
    <message>
        <source>%1 sur 10</source>
        <translation>%1 / 10</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::SiteChip</name>
    <message>
        <source>Sur mon réseau (chez moi, au bureau)</source>
        <translation>自分のネットワーク上（自宅・職場）</translation>
    </message>
    <message>
        <source>· sur ton réseau</source>
        <translation>· きみのネットワーク上</translation>
    </message>
    <message>
        <source>Retirer %1</source>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>je regarde…</source>
        <translation>見ているよ…</translation>
    </message>
    <message>
        <source>· je lis ses nouveautés</source>
        <translation>· 新着を読むよ</translation>
    </message>
    <message>
        <source>· je cherche dedans</source>
        <translation>· サイト内を探すよ</translation>
    </message>
    <message>
        <source>· injoignable, je réessaie à la prochaine fouille</source>
        <translation>· つながらなかった。次の探索でまた試すよ</translation>
    </message>
    <message>
        <source>· je regarde à la prochaine fouille</source>
        <translation>· 次の探索で見るよ</translation>
    </message>
    <message>
        <source>Je n’ai pas pu joindre ce site pour trouver ses nouveautés&#xa0;: je réessaie à la prochaine fouille.</source>
        <translation>新着を探しにこのサイトへつなごうとしたけど、だめだった。次の探索でまた試すよ。</translation>
    </message>
    <message>
        <source>Ce site publie ses nouveautés&#xa0;: je les lis toutes à chaque fouille, sans passer par ton IA.</source>
        <translation>このサイトは新着を公開しているよ。探索のたびに、AI を通さず全部読むね。</translation>
    </message>
    <message>
        <source>Ce site ne publie pas ses nouveautés&#xa0;: ton IA cherche dedans en premier.</source>
        <translation>このサイトは新着を公開していない。AI がまずサイト内を探すよ。</translation>
    </message>
    <message>
        <source>Sur ton réseau&#xa0;: je le lis même s’il n’est pas sur internet.</source>
        <translation>きみのネットワーク上：インターネットになくても読むよ。</translation>
    </message>
    <message>
        <source>Il est chez toi ou au bureau&#xa0;? Dis-le-moi d’un clic droit&#xa0;: «&#xa0;Sur mon réseau&#xa0;».</source>
        <translation>自宅か職場にある？右クリックで教えて：「自分のネットワーク上」。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TopicHeader</name>
    <message>
        <source>Titre et description seulement</source>
        <translation>タイトルと説明だけ</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TopicInspector</name>
    <message>
        <source>Pourquoi pour toi</source>
        <translation>きみに関係する理由</translation>
    </message>
    <message>
        <source>Premier pas</source>
        <translation>最初の一歩</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TriageCard</name>
    <message>
        <source>Pourquoi pour toi</source>
        <translation>きみに関係する理由</translation>
    </message>
    <message>
        <source>Premier pas</source>
        <translation>最初の一歩</translation>
    </message>
    <message>
        <source>En détail</source>
        <translation>詳しく</translation>
    </message>
    <message>
        <source>Ce que ça change</source>
        <translation>何が変わるか</translation>
    </message>
    <message>
        <source>Effort et risques</source>
        <translation>手間とリスク</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>ソース</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TriageHint</name>
    <message>
        <source>Annuler</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Premier tri</source>
        <translation>最初の仕分け</translation>
    </message>
    <message>
        <source>Noté&#xa0;: </source>
        <translation>メモしたよ: </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TrustLine</name>
    <message>
        <source>J’envoie à %1 seulement ça&#xa0;: le fichier de dépendances de chaque projet, le nom de tes apps, tes sujets, tes sites et tes notes. Rien d’autre de ton ordi.</source>
        <translation>%1 に送るのはこれだけ: 各プロジェクトの依存関係ファイル、アプリの名前、トピック、サイト、メモ。パソコンのほかのものは送らないよ。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TrustedSitesRow</name>
    <message>
        <source>Tes sites de référence</source>
        <translation>きみの参考サイト</translation>
    </message>
    <message>
        <source>Je les regarde en premier à chaque fouille, puis j’élargis au reste du web.</source>
        <translation>探索のたびにまずここを見て、それから Web 全体に広げるよ。</translation>
    </message>
    <message>
        <source>Un site que tu lis souvent…</source>
        <translation>よく読むサイト…</translation>
    </message>
    <message>
        <source>Un site que tu lis souvent</source>
        <translation>よく読むサイト</translation>
    </message>
    <message>
        <source>Ce site est déjà dans ta liste</source>
        <translation>このサイトはすでにリストにあります</translation>
    </message>
    <message>
        <source>%1 ajouté&#xa0;: %2</source>
        <translation>%1 を追加しました: %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::feedback::FeedbackForm</name>
    <message>
        <source>Retirer l’image</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <source>Envoyer un retour</source>
        <translation>フィードバックを送る</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Sujet du retour</source>
        <translation>フィードバックの件名</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Capturer pelko</source>
        <translation>pelko をキャプチャ</translation>
    </message>
    <message>
        <source>Ajouter des images…</source>
        <translation>画像を追加…</translation>
    </message>
    <message>
        <source>Joindre la version de pelko, du système et l’IA utilisée</source>
        <translation>pelko とシステムのバージョン、使っている AI を添付</translation>
    </message>
    <message>
        <source>Aucun sujet, aucun fichier.</source>
        <translation>件名なし、ファイルなし。</translation>
    </message>
    <message>
        <source>Envoyer avec</source>
        <translation>送信方法</translation>
    </message>
    <message>
        <source>Messagerie</source>
        <translation>メールアプリ</translation>
    </message>
    <message>
        <source>Préparer l’e-mail</source>
        <translation>メールを準備</translation>
    </message>
    <message>
        <source>Joindre des images</source>
        <translation>画像を添付</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic *.avif)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic *.avif)</translation>
    </message>
    <message>
        <source>Joindre</source>
        <translation>添付</translation>
    </message>
    <message>
        <source>Préparer l’e-mail (%1)</source>
        <translation>メールを準備（%1）</translation>
    </message>
    <message>
        <source>Ce qui marche, ce qui coince, ce qui manque&#xa0;: tout aide. Le message s’ouvre prêt, tu l’envoies toi-même.</source>
        <translation>うまくいくこと、引っかかること、足りないこと: どれも助かるよ。メッセージは準備された状態で開くから、送るのはきみ。</translation>
    </message>
    <message>
        <source>Ou glisse des images ici. «&#xa0;Capturer pelko&#xa0;» joint la fenêtre de pelko telle qu’elle était à l’ouverture de ce formulaire.</source>
        <translation>またはここに画像をドラッグ。「pelko をキャプチャ」は、このフォームを開いたときの pelko のウィンドウを添付するよ。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::inbox::DecisionGhost</name>
    <message>
        <source>Gardé · Programme</source>
        <translation>残した · プログラム</translation>
    </message>
    <message>
        <source>Plus tard · Réserve</source>
        <translation>あとで · リザーブ</translation>
    </message>
    <message>
        <source>Écarté</source>
        <translation>外した</translation>
    </message>
</context>
<context>
    <name>pelko::ui::inbox::TriageBar</name>
    <message>
        <source>Touche %1</source>
        <translation>キー %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::MainWindow</name>
    <message>
        <source>Période</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>トピックを追加</translation>
    </message>
    <message>
        <source>Ajouter un sujet (%1)</source>
        <translation>トピックを追加 (%1)</translation>
    </message>
    <message>
        <source>Carte agrandie</source>
        <translation>カードを拡大しました</translation>
    </message>
    <message>
        <source>Carte réduite</source>
        <translation>カードを縮小しました</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::SearchField</name>
    <message>
        <source>Rechercher</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Effacer la recherche</source>
        <translation>検索をクリア</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::SearchResults</name>
    <message>
        <source>Résultats de la recherche</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>Ni dans la pile, ni au programme, ni en réserve, ni dans la bibliothèque.</source>
        <translation>山にも、プログラムにも、リザーブにも、ライブラリにもない。</translation>
    </message>
    <message>
        <source>Effacer la recherche</source>
        <translation>検索をクリア</translation>
    </message>
    <message>
        <source>Aucun sujet pour «&#xa0;%1&#xa0;».</source>
        <translation>「%1」のトピックはない。</translation>
    </message>
    <message>
        <source>Ajouter «&#xa0;%1&#xa0;» à fouiller</source>
        <translation>「%1」を探索に追加</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets trouvés</source>
        <translation>
            <numerusform>%n 件のトピックが見つかりました</numerusform>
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
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::Sidebar</name>
    <message>
        <source>Rubriques</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Réglages (%1)</source>
        <translation>設定 (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>未仕分けのトピック %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets au programme</source>
        <translation>
            <numerusform>プログラムに %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets en réserve</source>
        <translation>
            <numerusform>リザーブに %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets faits</source>
        <translation>
            <numerusform>完了したトピック %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::WeekRing</name>
    <message>
        <source>%1 % de la semaine</source>
        <translation>週の %1 %</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::WeekTile</name>
    <message>
        <source>Ta semaine</source>
        <translation>きみの週</translation>
    </message>
    <message>
        <source>Fouille en cours</source>
        <translation>探索中</translation>
    </message>
    <message>
        <source>Prochaine fouille</source>
        <translation>次の探索</translation>
    </message>
    <message>
        <source>Ta semaine&#xa0;: %1, %2</source>
        <translation>きみの週: %1、%2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::ActionCapsule</name>
    <message>
        <source>Touche %1</source>
        <translation>キー %1</translation>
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
        <translation>%1 読了</translation>
    </message>
    <message>
        <source>%1 prévues</source>
        <translation>%1 予定</translation>
    </message>
    <message>
        <source>%1 libres</source>
        <translation>%1 空き</translation>
    </message>
    <message>
        <source>sur %1</source>
        <translation>/ %1</translation>
    </message>
    <message numerus="yes">
        <source> · %n passent à la semaine prochaine</source>
        <translation>
            <numerusform> · %n 件は来週へ</numerusform>
        </translation>
    </message>
    <message>
        <source>Budget de la semaine</source>
        <translation>今週の予算</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::ProgramTimeline</name>
    <message>
        <source>Fin du programme · %1 de marge</source>
        <translation>プログラムの終わり · 余裕 %1</translation>
    </message>
    <message>
        <source>SEMAINE PROCHAINE</source>
        <translation>来週</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::UrgentTag</name>
    <message>
        <source>URGENT</source>
        <translation>緊急</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::AppearancePane</name>
    <message>
        <source>Apparence</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>アクセント</translation>
    </message>
    <message>
        <source>La couleur des priorités et de l’action principale. Les galeries se recomposent pour ne jamais s’y confondre.</source>
        <translation>優先度とメインの操作の色。ギャラリーはこの色と混ざらないように並び替わるよ。</translation>
    </message>
    <message>
        <source>Langue du système</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Celle de l’interface et des résumés que j’écris. Les sujets gardent la langue de leur source.</source>
        <translation>インターフェースと、私が書く要約の言語。トピックは元のソースの言語のまま。</translation>
    </message>
    <message>
        <source>pelko doit redémarrer pour changer de langue.</source>
        <translation>言語を変えるには pelko の再起動が必要だよ。</translation>
    </message>
    <message>
        <source>Redémarrer</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>pelko n’a pas pu redémarrer. Quitte-le et rouvre-le pour changer de langue.</source>
        <translation>pelko を再起動できなかった。言語を変えるには、一度終了してもう一度開いてね。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::CapturePane</name>
    <message>
        <source>Rétablir</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Ouvre la capture depuis n’importe quelle app. Change-le s’il entre en conflit avec une autre app.</source>
        <translation>どのアプリからでもキャプチャを開くよ。ほかのアプリとぶつかるなら変えてね。</translation>
    </message>
    <message>
        <source>Raccourci de capture</source>
        <translation>キャプチャのショートカット</translation>
    </message>
    <message>
        <source>Lien copié</source>
        <translation>コピーしたリンク</translation>
    </message>
    <message>
        <source>Quand tu viens de copier un lien, la capture te le propose en tête. Pour la page ouverte dans ton navigateur, copie son adresse (Ctrl+L puis Ctrl+C) avant d’ouvrir la capture.</source>
        <translation>リンクをコピーした直後なら、キャプチャの最初に提案するよ。ブラウザーで開いているページは、キャプチャを開く前にアドレスをコピーしてね（Ctrl+L のあと Ctrl+C）。</translation>
    </message>
    <message>
        <source>Indisponible sous Wayland&#xa0;: aucune app ne peut y écouter un raccourci sur tout le bureau. Ouvre la capture depuis l’icône de pelko.</source>
        <translation>Wayland では使えない: デスクトップ全体でショートカットを聞けるアプリがないんだ。pelko のアイコンからキャプチャを開いてね。</translation>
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
        <translation>きみのサブスクリプションで、きみのために探して判定する AI。送る内容は変わらないよ。</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>Ouvrir pelko au démarrage de ton ordi</source>
        <translation>パソコンの起動時に pelko を開く</translation>
    </message>
    <message>
        <source>Il fouille à l’heure prévue sans que tu aies à l’ouvrir.</source>
        <translation>開かなくても、予定の時刻に探すよ。</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Envoyer un retour…</source>
        <translation>フィードバックを送る…</translation>
    </message>
    <message>
        <source>Un problème, une idée</source>
        <translation>問題、アイデア</translation>
    </message>
    <message>
        <source>Ton logiciel de messagerie s’ouvre avec le message prêt.</source>
        <translation>メールアプリがメッセージを準備した状態で開くよ。</translation>
    </message>
    <message>
        <source>«&#xa0;Lancer dans %1&#xa0;» ouvre ce terminal dans le dossier du projet.</source>
        <translation>「%1 で始める」でこのターミナルをプロジェクトのフォルダーで開くよ。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::NotificationsPane</name>
    <message>
        <source>Lundi</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Mardi</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Mercredi</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Jeudi</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Vendredi</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Samedi</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Dimanche</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Autoriser</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Notifications de pelko</source>
        <translation>pelko の通知</translation>
    </message>
    <message>
        <source>À la fin d’une fouille</source>
        <translation>探索の終わりに</translation>
    </message>
    <message>
        <source>Rappel du programme</source>
        <translation>プログラムのリマインダー</translation>
    </message>
    <message>
        <source>S’il reste des sujets au programme de la semaine.</source>
        <translation>今週のプログラムにトピックが残っていたら。</translation>
    </message>
    <message>
        <source>Jour du rappel</source>
        <translation>リマインダーの曜日</translation>
    </message>
    <message>
        <source>Heure du rappel</source>
        <translation>リマインダーの時刻</translation>
    </message>
    <message>
        <source>Quand</source>
        <translation>タイミング</translation>
    </message>
    <message>
        <source>Ton ordi laisse pelko te prévenir.</source>
        <translation>パソコンが pelko の通知を許可しているよ。</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>もう一度試す</translation>
    </message>
    <message>
        <source>Une seule notification par fouille. Si un sujet urgent sort (faille ou casse qui touche un projet), elle commence par lui. «&#xa0;Seulement si urgent&#xa0;» ne te dérange que dans ce cas.</source>
        <translation>通知は探索ごとに 1 回だけ。緊急のトピック（プロジェクトに関わる脆弱性や互換性のない変更）が出たら、それから始めるよ。「緊急のときだけ」はその場合だけ知らせるよ。</translation>
    </message>
    <message>
        <source>Ton ordi attend ta réponse&#xa0;: sans elle, aucune notification ne s’affiche.</source>
        <translation>パソコンがきみの返事を待っているよ。返事がないと通知は出ない。</translation>
    </message>
    <message>
        <source>Refusées sur ton ordi&#xa0;: aucun service de notifications ne répond sur ton bureau.</source>
        <translation>パソコンで拒否されている: デスクトップで応答する通知サービスがないよ。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::SettingsPanel</name>
    <message>
        <source>Réglages</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Fermer (%1)</source>
        <translation>閉じる (%1)</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::ShortcutRecorder</name>
    <message>
        <source>Tape ton raccourci…</source>
        <translation>ショートカットを押してね…</translation>
    </message>
    <message>
        <source>%1 est déjà pris par une autre app&#xa0;: ton raccourci reste %2.</source>
        <translation>%1 はほかのアプリが使っている。ショートカットは %2 のまま。</translation>
    </message>
    <message>
        <source>%1 n’existe pas sur ton clavier&#xa0;: ton raccourci reste %2.</source>
        <translation>%1 はきみのキーボードにない。ショートカットは %2 のまま。</translation>
    </message>
    <message>
        <source>Raccourci de capture&#xa0;: %1</source>
        <translation>キャプチャのショートカット: %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::WatchPane</name>
    <message>
        <source>Ton temps</source>
        <translation>きみの時間</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>Temps de veille par semaine</source>
        <translation>1 週間のウォッチ時間</translation>
    </message>
    <message>
        <source>10 h</source>
        <translation>10 時間</translation>
    </message>
    <message>
        <source>Passages du pelko</source>
        <translation>pelko の巡回</translation>
    </message>
    <message>
        <source>Jours</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Ce qu’il cherche</source>
        <translation>探すもの</translation>
    </message>
    <message>
        <source>Ouvrir Ton territoire</source>
        <translation>きみのテリトリーを開く</translation>
    </message>
    <message>
        <source>Projets, sujets, rayon de fouille</source>
        <translation>プロジェクト、トピック、探索範囲</translation>
    </message>
    <message numerus="yes">
        <source>%n projets</source>
        <translation>
            <numerusform>%n 件のプロジェクト</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets suivis</source>
        <translation>
            <numerusform>追っているトピック %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Fixe la taille du programme&#xa0;: ce qui dépasse passe à la semaine suivante.</source>
        <translation>プログラムの大きさを決めるよ。はみ出した分は翌週へ。</translation>
    </message>
    <message>
        <source>Ton ordi doit être allumé&#xa0;; sinon je te propose la fouille au réveil.</source>
        <translation>パソコンの電源が入っている必要があるよ。入っていなければ、起動したときに探索を提案するね。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::AccessCard</name>
    <message>
        <source>Ce qu’il a le droit de lire</source>
        <translation>読んでいいもの</translation>
    </message>
    <message>
        <source>Tout, sauf…</source>
        <translation>全部、ただし…</translation>
    </message>
    <message>
        <source>Seulement…</source>
        <translation>これだけ…</translation>
    </message>
    <message>
        <source>Rien de fermé pour l’instant.</source>
        <translation>今は何も閉じていない。</translation>
    </message>
    <message>
        <source>+ Fermer un dossier ou un site</source>
        <translation>+ フォルダーかサイトを閉じる</translation>
    </message>
    <message>
        <source>+ Ajouter un projet</source>
        <translation>+ プロジェクトを追加</translation>
    </message>
    <message numerus="yes">
        <source>et %n autres ›</source>
        <translation>
            <numerusform>ほか %n 件 ›</numerusform>
        </translation>
    </message>
    <message>
        <source>Il lit tout ce que tu lui ouvres, sauf&#xa0;:</source>
        <translation>きみが開いたものは全部読むよ。ただし:</translation>
    </message>
    <message>
        <source>Tes projets. Il ne lit que les fichiers de dépendances de leurs dossiers&#xa0;; un projet sans dossier est fouillé d’après sa description.</source>
        <translation>きみのプロジェクト。フォルダーの依存関係ファイルだけを読むよ。フォルダーのないプロジェクトは説明文から探すよ。</translation>
    </message>
    <message>
        <source>Aucun dossier&#xa0;: la fouille reste générale.</source>
        <translation>フォルダーなし: 探索は一般的なまま。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::AccessRow</name>
    <message>
        <source>site</source>
        <translation>サイト</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ClosedPopover</name>
    <message>
        <source>Fermé au pelko</source>
        <translation>pelko に閉じている</translation>
    </message>
    <message>
        <source>Un site ou un mot-clé d’adresse…</source>
        <translation>サイトか、アドレスのキーワード…</translation>
    </message>
    <message>
        <source>Fermer un site ou un dossier</source>
        <translation>サイトかフォルダーを閉じる</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>フォルダーを選ぶ…</translation>
    </message>
    <message>
        <source>Un dossier fermé n’est jamais lu, ni par la fouille ni par les pré-études. Ses sous-dossiers aussi. Un site fermé n’est jamais cité comme source.</source>
        <translation>閉じたフォルダーは、探索でも下調べでも読まれないよ。サブフォルダーも同じ。閉じたサイトはソースとして引用されないよ。</translation>
    </message>
    <message>
        <source>aucune exception</source>
        <translation>例外なし</translation>
    </message>
    <message numerus="yes">
        <source>%n exceptions</source>
        <translation>
            <numerusform>例外 %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainEditor</name>
    <message>
        <source>Retirer</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>+ Nouveau domaine</source>
        <translation>+ 新しい分野</translation>
    </message>
    <message>
        <source>Nouveau domaine</source>
        <translation>新しい分野</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainsCard</name>
    <message>
        <source>Tes domaines</source>
        <translation>きみの分野</translation>
    </message>
    <message>
        <source>Glisse un sommet pour régler son poids · clique un domaine pour le remplacer</source>
        <translation>頂点をドラッグして重みを調整 · 分野をクリックして置き換え</translation>
    </message>
    <message>
        <source>Pourquoi 6 au maximum&#xa0;? Au-delà, chaque domaine pèse trop peu et la fouille se dilue. Les autres restent ici, à un clic.</source>
        <translation>なぜ最大 6 つ？ それ以上だと 1 つあたりの重みが小さすぎて、探索が薄まるんだ。ほかはここに残るから、ワンクリックで戻せるよ。</translation>
    </message>
    <message>
        <source>Pourquoi 6 au maximum&#xa0;?</source>
        <translation>なぜ最大 6 つ？</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainsModel</name>
    <message>
        <source>Agents IA</source>
        <translation>AI エージェント</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Swift et SwiftUI</source>
        <translation>Swift と SwiftUI</translation>
    </message>
    <message>
        <source>Design produit</source>
        <translation>プロダクトデザイン</translation>
    </message>
    <message>
        <source>Design systems</source>
        <translation>デザインシステム</translation>
    </message>
    <message>
        <source>Web front</source>
        <translation>Web フロントエンド</translation>
    </message>
    <message>
        <source>Web perf</source>
        <translation>Web パフォーマンス</translation>
    </message>
    <message>
        <source>Sécurité mobile</source>
        <translation>モバイルセキュリティ</translation>
    </message>
    <message>
        <source>Data viz</source>
        <translation>データ可視化</translation>
    </message>
    <message>
        <source>DevOps et CI</source>
        <translation>DevOps と CI</translation>
    </message>
    <message>
        <source>3D et Blender</source>
        <translation>3D と Blender</translation>
    </message>
    <message>
        <source>Expo et React Native</source>
        <translation>Expo と React Native</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Rust</source>
        <translation>Rust</translation>
    </message>
    <message>
        <source>%1 sur %2 · le poids de chacun dans la fouille</source>
        <translation>%2 中 %1 · それぞれの探索での重み</translation>
    </message>
    <message>
        <source>Ajouter un domaine</source>
        <translation>分野を追加</translation>
    </message>
    <message>
        <source>Remplacer «&#xa0;%1&#xa0;» par</source>
        <translation>「%1」を置き換える</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::InterestRadar</name>
    <message>
        <source>+ Ajouter</source>
        <translation>+ 追加</translation>
    </message>
    <message>
        <source>Tes domaines</source>
        <translation>きみの分野</translation>
    </message>
    <message>
        <source>%1, poids %2</source>
        <translation>%1、重み %2</translation>
    </message>
    <message>
        <source>Ajouter un domaine, place %1 sur %2</source>
        <translation>分野を追加（%2 枠中 %1 番目）</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ProjectEditor</name>
    <message>
        <source>Nom</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Kovalo, ma chaîne YouTube, mon PEA…</source>
        <translation>Kovalo、私の YouTube チャンネル、私の投資口座…</translation>
    </message>
    <message>
        <source>Ce que c’est, en une phrase</source>
        <translation>一言で言うと何？</translation>
    </message>
    <message>
        <source>Une appli de budget pour les familles, en Kotlin et Compose.</source>
        <translation>家族向けの家計簿アプリ、Kotlin と Compose 製。</translation>
    </message>
    <message>
        <source>Il s’en sert pour juger ce qui compte pour ce projet, et pour fouiller s’il n’a pas de dossier.</source>
        <translation>このプロジェクトにとって大事なことの判定と、フォルダーがないときの探索に使うよ。</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Facultatif. Il n’y lira que le fichier de dépendances.</source>
        <translation>任意。読むのは依存関係ファイルだけ。</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>NOUVEAU PROJET</source>
        <translation>新しいプロジェクト</translation>
    </message>
    <message>
        <source>PROJET</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Ce que tu suis</source>
        <translation>追っているもの</translation>
    </message>
    <message>
        <source>Le dossier du projet. Je lis seulement son fichier de dépendances.</source>
        <translation>プロジェクトのフォルダー。読むのは依存関係ファイルだけ。</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>選ぶ</translation>
    </message>
    <message>
        <source>Du code, une chaîne, un tableur, un lancement&#xa0;: le pelko fouille pour lui et juge ce qui le fait avancer.</source>
        <translation>コード、チャンネル、スプレッドシート、ローンチ: pelko がそのために探して、前に進めるものを判定するよ。</translation>
    </message>
    <message>
        <source>Ce nom est déjà celui d’un de tes projets&#xa0;: ouvre-le dans la liste pour le modifier.</source>
        <translation>この名前はもうプロジェクトにあるよ。変更するならリストから開いてね。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ProjectList</name>
    <message>
        <source>Tes projets</source>
        <translation>きみのプロジェクト</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::RadiusCard</name>
    <message>
        <source>Jusqu’où il fouille</source>
        <translation>どこまで探すか</translation>
    </message>
    <message>
        <source>sur ta stack</source>
        <translation>スタックについて</translation>
    </message>
    <message>
        <source>sur des outils voisins</source>
        <translation>近いツールについて</translation>
    </message>
    <message>
        <source>des découvertes</source>
        <translation>新しい発見</translation>
    </message>
    <message>
        <source>Sur 10 sujets d’une fouille&#xa0;:</source>
        <translation>1 回の探索の 10 件のうち:</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::RadiusTarget</name>
    <message>
        <source>Rayon de fouille</source>
        <translation>探索範囲</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%2 中 %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesCard</name>
    <message>
        <source>Ses réflexes</source>
        <translation>リフレックス</translation>
    </message>
    <message>
        <source>appris tout seul · coupe ceux qui se trompent</source>
        <translation>自分で学んだもの · 間違っているものはオフにしてね</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesModel</name>
    <message>
        <source>Voir ›</source>
        <translation>見る ›</translation>
    </message>
    <message>
        <source>Les mises à jour de ta stack passent avant les nouveautés.</source>
        <translation>スタックのアップデートを新着より優先。</translation>
    </message>
    <message>
        <source>si tu gardes souvent les sujets de tes dépendances</source>
        <translation>依存関係のトピックをよく残すなら</translation>
    </message>
    <message>
        <source>Les blogs d’éditeurs plutôt que les agrégateurs.</source>
        <translation>アグリゲーターよりも開発元のブログ。</translation>
    </message>
    <message>
        <source>si tu ouvres surtout les sources officielles</source>
        <translation>主に公式ソースを開くなら</translation>
    </message>
    <message>
        <source>Les outils de pur confort sont écartés.</source>
        <translation>快適さだけのツールは外す。</translation>
    </message>
    <message>
        <source>Les tutoriels pour débutants.</source>
        <translation>初心者向けチュートリアル。</translation>
    </message>
    <message>
        <source>si tu les écartes comme déjà connus</source>
        <translation>もう知っているからと外すなら</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ リザーブ</translation>
    </message>
    <message>
        <source>Les sujets longs attendent un créneau libre.</source>
        <translation>長いトピックは空き時間を待つ。</translation>
    </message>
    <message>
        <source>si tu reportes souvent ce qui prend plus d’une heure</source>
        <translation>1 時間以上かかるものをよく延期するなら</translation>
    </message>
    <message>
        <source>par exemple</source>
        <translation>たとえば</translation>
    </message>
    <message numerus="yes">
        <source>Voir les %n ›</source>
        <translation>
            <numerusform>%n 件を見る ›</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n appris tout seul de tes choix</source>
        <translation>
            <numerusform>きみの選択から自分で学んだもの %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n actifs</source>
        <translation>
            <numerusform>%n 件有効</numerusform>
        </translation>
    </message>
    <message>
        <source>Rien de net pour l’instant&#xa0;: tes choix ne dessinent pas encore de règle.</source>
        <translation>まだはっきりしない。きみの選択からはまだルールが見えてこない。</translation>
    </message>
    <message numerus="yes">
        <source>J’apprends de tes tris&#xa0;: %n décisions sur %1. Ils ressembleront à ça&#xa0;:</source>
        <translation>
            <numerusform>仕分けから学んでいるよ: %1 件中 %n 件。こんな感じになるよ:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>J’apprends de tes tris&#xa0;: %n décisions sur %1.</source>
        <translation>
            <numerusform>仕分けから学んでいるよ: %1 件中 %n 件。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rien d’appris pour l’instant&#xa0;: il me faut %n décisions de tri, tu en es à %1. Je repère ensuite ce que tu gardes, écartes ou reportes, et j’ajuste mes notes. Chaque réflexe arrivera avec ses chiffres, et tu pourras couper ceux qui se trompent. Par exemple&#xa0;:</source>
        <translation>
            <numerusform>まだ何も学んでいない: 仕分けの判断が %n 件必要で、今は %1 件。そのあと、きみが残す・外す・延期するものを見つけて評価を調整するよ。リフレックスはそれぞれ数字つきで届くから、間違っているものはオフにできる。たとえば:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Je repars de zéro&#xa0;: les %n réflexes appris disparaissent et je réapprends à partir de tes prochains tris. On ne peut pas revenir en arrière.</source>
        <translation>
            <numerusform>ゼロからやり直すよ: 学んだリフレックス %n 件が消えて、次の仕分けから学び直す。元には戻せないよ。</numerusform>
        </translation>
    </message>
    <message>
        <source>si tu les marques souvent «&#xa0;Pas pour moi&#xa0;»</source>
        <translation>よく「自分向きじゃない」にするなら</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesSheet</name>
    <message>
        <source>Ses réflexes</source>
        <translation>リフレックス</translation>
    </message>
    <message>
        <source>Filtrer les réflexes</source>
        <translation>リフレックスを絞り込む</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Actifs</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Coupés</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Tout oublier…</source>
        <translation>全部忘れる…</translation>
    </message>
    <message>
        <source>Un réflexe coupé n’est plus appliqué, mais reste appris.</source>
        <translation>オフにしたリフレックスは適用されないけど、学んだことは残るよ。</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Tout oublier</source>
        <translation>全部忘れる</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Tout oublier&#xa0;?</source>
        <translation>全部忘れる？</translation>
    </message>
    <message>
        <source>Réflexes montrés</source>
        <translation>表示する反射</translation>
    </message>
</context>
<context>
    <name>pelko::ui::updates::UpdateCard</name>
    <message>
        <source>Installation…</source>
        <translation>インストール中…</translation>
    </message>
    <message>
        <source>Une nouvelle version est prête.</source>
        <translation>新しいバージョンの準備ができたよ。</translation>
    </message>
    <message>
        <source>Tu peux continuer, je m’en occupe.</source>
        <translation>続けていて大丈夫、こっちでやっておくね。</translation>
    </message>
    <message>
        <source>Prête, pelko se relance en 3 secondes.</source>
        <translation>準備 OK、pelko は 3 秒後に再起動するよ。</translation>
    </message>
    <message>
        <source>Téléchargement…</source>
        <translation>ダウンロード中…</translation>
    </message>
    <message>
        <source>Téléchargement… %1 %</source>
        <translation>ダウンロード中… %1 %</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>あとで</translation>
    </message>
    <message>
        <source>Nouveautés</source>
        <translation>新機能</translation>
    </message>
    <message>
        <source>Elle s’installera quand tu quitteras pelko.</source>
        <translation>pelko を終了したときにインストールされるよ。</translation>
    </message>
    <message>
        <source>Relancer</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Ouvre la page de téléchargement dans ton navigateur.</source>
        <translation>ブラウザーでダウンロードページを開くよ。</translation>
    </message>
</context>
<context>
    <name>pelko::ui::updates::UpdateNotesSheet</name>
    <message>
        <source>Quoi de neuf</source>
        <translation>新しくなったこと</translation>
    </message>
    <message>
        <source>Installer les prochaines toute seule</source>
        <translation>次からは自動でインストール</translation>
    </message>
    <message>
        <source>Passer cette version</source>
        <translation>このバージョンをスキップ</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>あとで</translation>
    </message>
    <message>
        <source>Installer et relancer</source>
        <translation>インストールして再起動</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Ouvre la page de téléchargement dans ton navigateur.</source>
        <translation>ブラウザーでダウンロードページを開くよ。</translation>
    </message>
    <message>
        <source>tu as la %1</source>
        <translation>今は %1</translation>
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
        <translation>、</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::SectionStack</name>
    <message>
        <source>Ouvert dans %1</source>
        <translation>%1 で開きました</translation>
    </message>
</context>
</TS>
