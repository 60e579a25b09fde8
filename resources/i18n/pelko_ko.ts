<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="fr">
<context>
    <name>AccentTheme</name>
    <message>
        <source>Braise</source>
        <translation>불씨</translation>
    </message>
    <message>
        <source>Framboise</source>
        <translation>라즈베리</translation>
    </message>
    <message>
        <source>Lagune</source>
        <translation>석호</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>인디고</translation>
    </message>
</context>
<context>
    <name>AccessRow</name>
    <message>
        <source>Retirer %1</source>
        <translation>%1 삭제</translation>
    </message>
</context>
<context>
    <name>AgentSetup</name>
    <message>
        <source>npm est introuvable sur ton ordi&#xa0;: rien n’a été téléchargé. Installe %1 toi-même dans un terminal&#xa0;: sudo apt install npm puis npm install --global --prefix ~/.local %2</source>
        <translation>컴퓨터에서 npm을 찾을 수 없어요. 아무것도 내려받지 않았어요. 터미널에서 %1을(를) 직접 설치해 주세요: sudo apt install npm 다음에 npm install --global --prefix ~/.local %2</translation>
    </message>
</context>
<context>
    <name>AgentSetupTile</name>
    <message>
        <source>Je fouillerai avec ton abonnement Claude.</source>
        <translation>Claude 구독으로 찾아볼게요.</translation>
    </message>
    <message>
        <source>Je fouillerai avec ton compte ChatGPT.</source>
        <translation>ChatGPT 계정으로 찾아볼게요.</translation>
    </message>
    <message>
        <source>Tu autorises pelko à utiliser ton abonnement Claude, Pro ou plus</source>
        <translation>pelko가 Claude 구독(Pro 이상)을 사용하도록 허용해요</translation>
    </message>
    <message>
        <source>Tu autorises pelko à utiliser ton compte ChatGPT, même gratuit</source>
        <translation>pelko가 ChatGPT 계정(무료도 가능)을 사용하도록 허용해요</translation>
    </message>
    <message>
        <source>Avec un abonnement Claude, Pro ou plus</source>
        <translation>Claude 구독(Pro 이상)으로</translation>
    </message>
    <message>
        <source>Avec un compte ChatGPT, même gratuit</source>
        <translation>ChatGPT 계정(무료도 가능)으로</translation>
    </message>
    <message>
        <source>Installation…</source>
        <translation>설치 중…</translation>
    </message>
    <message>
        <source>Installation… </source>
        <translation>설치 중… </translation>
    </message>
    <message>
        <source>Environ une minute, rien à faire de ton côté.</source>
        <translation>1분 정도 걸려요. 할 일은 없어요.</translation>
    </message>
    <message>
        <source>Valide la connexion dans la page qui vient de s’ouvrir.</source>
        <translation>방금 열린 페이지에서 로그인을 확인해 주세요.</translation>
    </message>
    <message>
        <source>L’installation n’a pas abouti&#xa0;: vérifie ta connexion à Internet.</source>
        <translation>설치하지 못했어요. 인터넷 연결을 확인해 주세요.</translation>
    </message>
    <message>
        <source>Connexion pas aboutie&#xa0;: la page a été fermée, ou le délai est passé.</source>
        <translation>로그인하지 못했어요. 페이지가 닫혔거나 시간이 지났어요.</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>À trier</source>
        <translation>분류할 것</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>Réserve</source>
        <translation>보관함</translation>
    </message>
    <message>
        <source>Bibliothèque</source>
        <translation>서재</translation>
    </message>
    <message>
        <source>Ton territoire</source>
        <translation>나의 영역</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>결산</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Impossible de créer le dossier %1.</source>
        <translation>%1 폴더를 만들 수 없어요.</translation>
    </message>
    <message>
        <source>Ta veille technologique, chaque semaine</source>
        <translation>매주 받아보는 나만의 기술 관찰</translation>
    </message>
    <message>
        <source>Impossible de retirer %1&#xa0;: %2</source>
        <translation>%1을(를) 삭제할 수 없어요: %2</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1&#xa0;: %2</source>
        <translation>%1에 쓸 수 없어요: %2</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Trop près</source>
        <translation>너무 가까움</translation>
    </message>
    <message>
        <source>Justes</source>
        <translation>딱 맞음</translation>
    </message>
    <message>
        <source>Trop loin</source>
        <translation>너무 멂</translation>
    </message>
    <message>
        <source>Je fouille plus loin que ta stack.</source>
        <translation>스택에서 더 멀리까지 찾아볼게요.</translation>
    </message>
    <message>
        <source>Je garde ce rayon.</source>
        <translation>이 반경을 유지할게요.</translation>
    </message>
    <message>
        <source>Je me rapproche de tes projets.</source>
        <translation>프로젝트에 더 가까이 갈게요.</translation>
    </message>
    <message>
        <source>tu écartes les sujets de plus d’une heure</source>
        <translation>1시간이 넘는 주제는 제쳐 두고 있어요</translation>
    </message>
    <message>
        <source>les sujets longs attendent un créneau</source>
        <translation>긴 주제는 빈 시간을 기다려요</translation>
    </message>
    <message>
        <source>%1 passe devant</source>
        <translation>%1 앞으로</translation>
    </message>
    <message>
        <source>%1 passe derrière</source>
        <translation>%1 뒤로</translation>
    </message>
    <message>
        <source>tu les as tous écartés</source>
        <translation>전부 제쳐 뒀어요</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ 보관함</translation>
    </message>
    <message>
        <source>Les sujets longs attendent</source>
        <translation>긴 주제는 대기</translation>
    </message>
    <message numerus="yes">
        <source>tu as gardé ses %n sujets</source>
        <translation>
            <numerusform>그 주제 %n개를 남겼어요</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tu as écarté ou reporté ses %n sujets</source>
        <translation>
            <numerusform>그 주제 %n개를 제쳐 두거나 미뤘어요</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets d’une heure ou plus mis de côté</source>
        <translation>
            <numerusform>1시간 이상인 주제 %n개를 제쳐 뒀어요</numerusform>
        </translation>
    </message>
    <message>
        <source>moins de «&#xa0;%1&#xa0;»</source>
        <translation>‘%1’ 줄이기</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» peut attendre</source>
        <translation>‘%1’은(는) 기다려도 돼요</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» t’intéresse</source>
        <translation>‘%1’에 관심이 있어요</translation>
    </message>
    <message>
        <source>Moins de «&#xa0;%1&#xa0;»</source>
        <translation>‘%1’ 줄이기</translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message numerus="yes">
        <source>%n gardés,</source>
        <translation>
            <numerusform>%n개 남김,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pour plus tard,</source>
        <translation>
            <numerusform>%n개 나중에,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n écartés.</source>
        <translation>
            <numerusform>%n개 제쳐 둠.</numerusform>
        </translation>
    </message>
    <message>
        <source>Voici ce que j’en retiens pour la prochaine fouille.</source>
        <translation>다음 탐색을 위해 이렇게 기억해 둘게요.</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets triés&#xa0;:</source>
        <translation>
            <numerusform>주제 %n개 분류:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClaudeLauncher</name>
    <message>
        <source>Aide-moi à faire ce premier pas dans ce projet. Commence par vérifier ce qui me concerne vraiment dans le code, puis propose un plan court avant de modifier quoi que ce soit.</source>
        <translation>이 프로젝트에서 이 첫걸음을 내딛도록 도와줘. 먼저 코드에서 정말 나와 관련된 부분을 확인하고, 무엇이든 바꾸기 전에 짧은 계획을 제안해 줘.</translation>
    </message>
    <message>
        <source>Sources&#xa0;: </source>
        <translation>출처: </translation>
    </message>
    <message>
        <source>Sujet de veille repéré par pelko&#xa0;: %1.</source>
        <translation>pelko가 찾은 주제: %1.</translation>
    </message>
    <message>
        <source>Pourquoi ça me concerne&#xa0;: %1</source>
        <translation>나와 관련 있는 이유: %1</translation>
    </message>
    <message>
        <source>Premier pas proposé&#xa0;: %1</source>
        <translation>제안된 첫걸음: %1</translation>
    </message>
    <message>
        <source>Mon projet&#xa0;: %1</source>
        <translation>내 프로젝트: %1</translation>
    </message>
    <message>
        <source>Aide-moi à approfondir ce sujet et à faire ce premier pas&#xa0;: dis-moi ce qui compte vraiment pour moi, puis propose un plan court et concret.</source>
        <translation>이 주제를 깊이 알아보고 이 첫걸음을 내딛도록 도와줘. 나에게 정말 중요한 게 뭔지 말해 주고, 짧고 구체적인 계획을 제안해 줘.</translation>
    </message>
</context>
<context>
    <name>ContentBanner</name>
    <message>
        <source>Un autre programme écrit encore ton fichier de sujets.</source>
        <translation>다른 프로그램이 아직 주제 파일에 쓰고 있습니다.</translation>
    </message>
    <message>
        <source>Je le lirai dès qu’il aura fini. D’ici là, ta liste attend et je n’y écris rien.</source>
        <translation>쓰기가 끝나는 대로 읽겠습니다. 그때까지 목록은 기다리며, 파일에는 아무것도 쓰지 않습니다.</translation>
    </message>
    <message>
        <source>Ton fichier de sujets contient des champs que je ne sais pas garder.</source>
        <translation>주제 파일에 보존할 수 없는 필드가 있습니다.</translation>
    </message>
    <message>
        <source>Une autre version de Pelko les a sans doute écrits. J’ai gardé le fichier entier à part, sans y toucher&#xa0;: %1. Tes prochains changements seront enregistrés sans eux.</source>
        <translation>아마 다른 버전의 Pelko가 기록한 것입니다. 파일 전체를 건드리지 않고 따로 보관했습니다: %1. 다음 변경 사항은 이 필드 없이 저장됩니다.</translation>
    </message>
    <message>
        <source>Je n’avais rien à y écrire&#xa0;: j’ai gardé sa version à part, sans y toucher&#xa0;: %1. Ta liste reste telle que tu la vois. Rien n’est perdu.</source>
        <translation>쓸 내용이 없었습니다. 그 버전은 건드리지 않고 따로 보관했습니다: %1. 목록은 보이는 그대로입니다. 잃은 것은 없습니다.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu a laissé une autre version de tes sujets.</source>
        <translation>중단된 저장이 주제의 다른 버전을 남겼습니다.</translation>
    </message>
    <message>
        <source>Je l’ai gardée à part, sans y toucher&#xa0;: %1. Ta liste est celle du dernier enregistrement complet.</source>
        <translation>건드리지 않고 따로 보관했습니다: %1. 목록은 마지막으로 완료된 저장의 것입니다.</translation>
    </message>
    <message>
        <source>Ton fichier de sujets avait disparu.</source>
        <translation>주제 파일이 사라졌었습니다.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>‘%1’</translation>
    </message>
    <message>
        <source>J’ai fusionné ta liste avec une autre version.</source>
        <translation>목록을 다른 버전과 병합했습니다.</translation>
    </message>
    <message>
        <source>Changé des deux côtés, j’ai gardé le changement le plus récent&#xa0;: %1.</source>
        <translation>양쪽에서 변경되어 가장 최근 변경을 유지했습니다: %1.</translation>
    </message>
    <message>
        <source>Un autre programme l’a supprimé&#xa0;: je l’ai réécrit depuis ta liste&#xa0;: %1. Rien n’est perdu.</source>
        <translation>다른 프로그램이 이 파일을 삭제했습니다. 목록에서 다시 기록했습니다: %1. 잃어버린 것은 없습니다.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu en avait laissé une version complète&#xa0;: je l’ai remise à sa place&#xa0;: %1.</source>
        <translation>중단된 저장이 완전한 버전을 남겨 두어 제자리에 되돌려 놓았습니다: %1.</translation>
    </message>
    <message>
        <source>Je n’arrive pas à enregistrer tes sujets.</source>
        <translation>주제를 저장할 수 없어요.</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Ton fichier de sujets était illisible.</source>
        <translation>주제 파일을 읽을 수 없었어요.</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Aperçu du jugement v2</source>
        <translation>판정 미리보기 v2</translation>
    </message>
    <message>
        <source>10 sujets du banc d’essai, jugés par la dernière consigne. Tes vrais sujets ne sont pas touchés.</source>
        <translation>테스트 벤치의 주제 10개를 최신 지침으로 판정했어요. 실제 주제는 건드리지 않아요.</translation>
    </message>
    <message>
        <source>Données d’exemple</source>
        <translation>예시 데이터</translation>
    </message>
    <message>
        <source>Un historique fictif pour voir le Bilan et les réflexes. Tes vrais sujets ne sont pas touchés.</source>
        <translation>결산과 반사 신경을 볼 수 있는 가상의 기록이에요. 실제 주제는 건드리지 않아요.</translation>
    </message>
    <message>
        <source>Revenir à mes sujets</source>
        <translation>내 주제로 돌아가기</translation>
    </message>
    <message>
        <source>Je n’ai pas pu fouiller.</source>
        <translation>탐색하지 못했어요.</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté.</source>
        <translation>%1의 로그인이 풀렸어요.</translation>
    </message>
    <message>
        <source>Je n’envoie rien à une autre IA sans ton accord.</source>
        <translation>동의 없이는 다른 AI에 아무것도 보내지 않아요.</translation>
    </message>
    <message>
        <source>Fouiller avec %1 cette fois</source>
        <translation>이번엔 %1(으)로 탐색</translation>
    </message>
    <message>
        <source>Me reconnecter</source>
        <translation>다시 로그인</translation>
    </message>
    <message>
        <source>La fouille de %1 n’a pas eu lieu.</source>
        <translation>%1 탐색이 진행되지 않았어요.</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>지금 탐색</translation>
    </message>
    <message>
        <source>Ton fichier de sujets a été changé par un autre programme.</source>
        <translation>다른 프로그램이 주제 파일을 바꿨어요.</translation>
    </message>
    <message>
        <source>%1. Le dernier fichier enregistré reste intact&#xa0;: %2. Je réessaie à chaque changement.</source>
        <translation>%1. 마지막으로 저장된 파일은 그대로예요: %2. 변경될 때마다 다시 시도할게요.</translation>
    </message>
    <message>
        <source>J’avais des changements à y écrire&#xa0;: j’ai gardé sa version à part, sans y toucher&#xa0;: %1. Rien n’est perdu.</source>
        <translation>써야 할 변경 사항이 있어서, 그 버전은 손대지 않고 따로 두었어요: %1. 잃어버린 건 없어요.</translation>
    </message>
    <message>
        <source>Je l’ai mis de côté sans y toucher&#xa0;: %1. Je suis reparti d’une liste vide.</source>
        <translation>손대지 않고 따로 두었어요: %1. 빈 목록에서 다시 시작했어요.</translation>
    </message>
    <message>
        <source>Ton ordi était éteint ou en veille. Je peux la lancer maintenant&#xa0;: quelques minutes.</source>
        <translation>컴퓨터가 꺼져 있거나 잠자기 상태였어요. 지금 시작할 수 있어요: 몇 분이면 돼요.</translation>
    </message>
</context>
<context>
    <name>Correction</name>
    <message>
        <source>trop général</source>
        <translation>너무 일반적</translation>
    </message>
    <message>
        <source>déjà vu</source>
        <translation>이미 봄</translation>
    </message>
    <message>
        <source>hors de mon domaine</source>
        <translation>내 분야 밖</translation>
    </message>
    <message>
        <source>plus important que ça</source>
        <translation>그보다 중요함</translation>
    </message>
    <message>
        <source>pas fiable</source>
        <translation>신뢰하기 어려움</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>dans %1 min</source>
        <translation>%1분 후</translation>
    </message>
    <message>
        <source>aujourd’hui, dans %1 h</source>
        <translation>오늘, %1시간 후</translation>
    </message>
    <message>
        <source>demain</source>
        <translation>내일</translation>
    </message>
    <message>
        <source>après-demain</source>
        <translation>모레</translation>
    </message>
    <message>
        <source>à %1</source>
        <translation>%1에</translation>
    </message>
    <message>
        <source>hier</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>le %1</source>
        <translation>%1</translation>
    </message>
    <message numerus="yes">
        <source>dans %n jours</source>
        <translation>
            <numerusform>%n일 후</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Développeur mobile</source>
        <translation>모바일 개발자</translation>
    </message>
    <message>
        <source>Développeur web</source>
        <translation>웹 개발자</translation>
    </message>
    <message>
        <source>Développeur Python</source>
        <translation>Python 개발자</translation>
    </message>
    <message>
        <source>Designer produit</source>
        <translation>프로덕트 디자이너</translation>
    </message>
    <message>
        <source>Développeur</source>
        <translation>개발자</translation>
    </message>
    <message>
        <source>3D et Blender</source>
        <translation>3D와 Blender</translation>
    </message>
    <message>
        <source>Web front</source>
        <translation>웹 프런트엔드</translation>
    </message>
    <message>
        <source>Agents IA</source>
        <translation>AI 에이전트</translation>
    </message>
    <message>
        <source>IA pour le design</source>
        <translation>디자인을 위한 AI</translation>
    </message>
</context>
<context>
    <name>DurationText</name>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>%1 h %2</source>
        <translation>%1시간 %2분</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>%1 faites sur %2 cette semaine</source>
        <translation>이번 주 %2 중 %1 완료</translation>
    </message>
    <message>
        <source>Je fouille pour compléter ta semaine…</source>
        <translation>한 주를 채우려고 찾고 있어요…</translation>
    </message>
    <message>
        <source>Il te reste %1. Les nouveaux sujets arrivent dans À trier dans quelques minutes&#xa0;: tu les gardes, ils viennent ici.</source>
        <translation>%1 남았어요. 새 주제는 몇 분 안에 분류할 것에 도착해요. 남기면 여기로 와요.</translation>
    </message>
</context>
<context>
    <name>EngineAgent</name>
    <message>
        <source>réponse du moteur illisible</source>
        <translation>엔진 응답을 읽을 수 없음</translation>
    </message>
    <message>
        <source>erreur de l’agent</source>
        <translation>에이전트 오류</translation>
    </message>
    <message>
        <source>Avec ton abonnement Claude</source>
        <translation>Claude 구독으로</translation>
    </message>
    <message>
        <source>Avec ton compte ChatGPT</source>
        <translation>ChatGPT 계정으로</translation>
    </message>
    <message>
        <source>%1 est introuvable sur ton ordi.</source>
        <translation>컴퓨터에서 %1을(를) 찾을 수 없어요.</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté.</source>
        <translation>%1의 로그인이 풀렸어요.</translation>
    </message>
    <message>
        <source>L’IA s’est arrêtée (code %1).</source>
        <translation>AI가 멈췄어요(코드 %1).</translation>
    </message>
    <message>
        <source>%1 n’a pas répondu à temps.</source>
        <translation>%1이(가) 제때 응답하지 않았어요.</translation>
    </message>
    <message>
        <source>Réponse du moteur illisible</source>
        <translation>엔진 응답을 읽을 수 없음</translation>
    </message>
    <message>
        <source>réponse du moteur trop longue (plus de %1 Mo)&#xa0;: je l’ai arrêté</source>
        <translation>엔진 응답이 너무 길어요(%1MB 초과): 멈췄어요</translation>
    </message>
    <message>
        <source>Fichier temporaire impossible à écrire&#xa0;: %1</source>
        <translation>임시 파일에 쓸 수 없어요: %1</translation>
    </message>
    <message>
        <source>Impossible de lancer l’IA&#xa0;: %1</source>
        <translation>AI를 실행할 수 없어요: %1</translation>
    </message>
</context>
<context>
    <name>FeedUpdateFramework</name>
    <message>
        <source>le flux de mises à jour n’est pas un objet JSON</source>
        <translation>업데이트 피드가 JSON 객체가 아니에요</translation>
    </message>
    <message>
        <source>le flux de mises à jour ne donne pas de version lisible</source>
        <translation>업데이트 피드에 읽을 수 있는 버전이 없어요</translation>
    </message>
    <message>
        <source>le flux de mises à jour ne donne pas de page web de téléchargement</source>
        <translation>업데이트 피드에 다운로드 웹페이지가 없어요</translation>
    </message>
    <message>
        <source>les notes de version du flux ne sont pas du texte</source>
        <translation>피드의 릴리스 노트가 텍스트가 아니에요</translation>
    </message>
    <message>
        <source>le module de mises à jour n’a pas de pilote</source>
        <translation>업데이트 모듈에 드라이버가 없어요</translation>
    </message>
    <message>
        <source>aucun flux de mises à jour n’est configuré</source>
        <translation>설정된 업데이트 피드가 없어요</translation>
    </message>
    <message>
        <source>le flux de mises à jour n’a pas pu être lu (%1)</source>
        <translation>업데이트 피드를 읽지 못했어요 (%1)</translation>
    </message>
    <message>
        <source>le flux de mises à jour est trop long</source>
        <translation>업데이트 피드가 너무 길어요</translation>
    </message>
    <message>
        <source>la page de téléchargement n’a pas pu s’ouvrir</source>
        <translation>다운로드 페이지를 열지 못했어요</translation>
    </message>
    <message>
        <source>la version de ce pelko est inconnue</source>
        <translation>이 pelko의 버전을 알 수 없어요</translation>
    </message>
</context>
<context>
    <name>FeedbackMail</name>
    <message>
        <source>Un problème</source>
        <translation>문제</translation>
    </message>
    <message>
        <source>Une idée</source>
        <translation>아이디어</translation>
    </message>
    <message>
        <source>Un sujet mal noté</source>
        <translation>점수가 잘못된 주제</translation>
    </message>
    <message>
        <source>Ce que tu faisais, ce qui s’est passé, ce que tu attendais.</source>
        <translation>무엇을 하고 있었는지, 무슨 일이 있었는지, 무엇을 기대했는지.</translation>
    </message>
    <message>
        <source>Ce qui te manque, ou ce qui serait mieux autrement.</source>
        <translation>무엇이 아쉬운지, 혹은 무엇이 다르면 더 좋을지.</translation>
    </message>
    <message>
        <source>Le sujet, la note qu’il a eue, celle qu’il méritait, et pourquoi.</source>
        <translation>그 주제, 받은 점수, 받아야 했던 점수, 그리고 이유.</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Disque</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>폴더</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Ta stack</source>
        <translation>나의 스택</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>추천</translation>
    </message>
    <message>
        <source>Ta liste</source>
        <translation>나의 목록</translation>
    </message>
    <message>
        <source>En surface</source>
        <translation>표면</translation>
    </message>
</context>
<context>
    <name>GroundStep</name>
    <message>
        <source>Retirer %1</source>
        <translation>%1 삭제</translation>
    </message>
</context>
<context>
    <name>InboxKeys</name>
    <message>
        <source>Sujet précédent, suivant</source>
        <translation>이전, 다음 주제</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>프로그램에 남기기</translation>
    </message>
    <message>
        <source>Plus tard (réserve)</source>
        <translation>나중에 (보관함)</translation>
    </message>
    <message>
        <source>Pas pour moi</source>
        <translation>나랑 안 맞음</translation>
    </message>
    <message>
        <source>Agrandir la carte pour lire</source>
        <translation>카드를 키워서 읽기</translation>
    </message>
    <message>
        <source>Réduire la carte</source>
        <translation>카드 줄이기</translation>
    </message>
    <message>
        <source>%1 ou %2 pour réduire · après une décision, le sujet suivant s’affiche</source>
        <translation>%1 또는 %2로 줄이기 · 결정하면 다음 주제가 나와요</translation>
    </message>
    <message>
        <source>%1 pour naviguer · %2 pour agrandir · %3 pour annuler</source>
        <translation>%1 이동 · %2 키우기 · %3 취소</translation>
    </message>
</context>
<context>
    <name>Insights</name>
    <message>
        <source>par rapport à la période d’avant</source>
        <translation>이전 기간 대비</translation>
    </message>
    <message>
        <source>Taux d’adoption</source>
        <translation>채택률</translation>
    </message>
    <message>
        <source>tu gardes mieux ce que je remonte</source>
        <translation>내가 가져온 걸 더 많이 남기고 있어요</translation>
    </message>
    <message>
        <source>Pépites</source>
        <translation>보석</translation>
    </message>
    <message>
        <source>plus que la période d’avant</source>
        <translation>이전 기간보다 많음</translation>
    </message>
    <message>
        <source>sujets qui valaient le coup</source>
        <translation>가치 있었던 주제</translation>
    </message>
    <message>
        <source>Temps par sujet</source>
        <translation>주제당 시간</translation>
    </message>
    <message>
        <source>tu vas plus droit au but</source>
        <translation>핵심에 더 빨리 다가가요</translation>
    </message>
    <message>
        <source>peut-être trop loin de tes domaines</source>
        <translation>분야에서 너무 멀 수도 있어요</translation>
    </message>
    <message>
        <source>Ta réserve</source>
        <translation>나의 보관함</translation>
    </message>
    <message>
        <source>sujets qui dorment depuis 3 semaines</source>
        <translation>3주째 잠든 주제</translation>
    </message>
    <message>
        <source>gardé au programme, rien de fait</source>
        <translation>프로그램에 남겼지만 아무것도 안 함</translation>
    </message>
    <message>
        <source>Bof</source>
        <translation>별로</translation>
    </message>
    <message>
        <source>sujets faits qui ne valaient pas le coup</source>
        <translation>끝냈지만 가치 없었던 주제</translation>
    </message>
    <message>
        <source>semaine du %1</source>
        <translation>%1 주</translation>
    </message>
    <message>
        <source>cette semaine</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>Semaine</source>
        <translation>주</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>연</translation>
    </message>
    <message numerus="yes">
        <source>+%n pts</source>
        <translation>
            <numerusform>+%n%p</numerusform>
        </translation>
    </message>
    <message>
        <source>0 sur %1</source>
        <translation>%1 중 0</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <translation>−%1분</translation>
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
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>NextSearchPanel</name>
    <message>
        <source> · je fouille Ton territoire, puis j’étudie ce que tu m’as confié.</source>
        <translation> · 나의 영역을 탐색한 다음, 맡긴 것을 살펴볼게요.</translation>
    </message>
    <message>
        <source>Étudier maintenant&#xa0;: la pré-étude prend environ 2 min par sujet.</source>
        <translation>지금 살펴보기: 사전 조사는 주제당 약 2분 걸려요.</translation>
    </message>
    <message>
        <source>«&#xa0;Fouiller maintenant&#xa0;» lance la fouille sans attendre.</source>
        <translation>‘지금 탐색’을 누르면 기다리지 않고 탐색을 시작해요.</translation>
    </message>
</context>
<context>
    <name>NotificationsPane</name>
    <message>
        <source>Autorisées</source>
        <translation>허용됨</translation>
    </message>
</context>
<context>
    <name>Outcomes</name>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» est de nouveau jugé «&#xa0;%2&#xa0;».</source>
        <translation>실행 취소: ‘%1’이(가) 다시 ‘%2’(으)로 평가됐어요.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» n’est plus jugé.</source>
        <translation>실행 취소: ‘%1’의 평가가 없어졌어요.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: ta note de «&#xa0;%1&#xa0;» revient à %2.</source>
        <translation>실행 취소: ‘%1’에 준 나의 점수가 %2(으)로 돌아왔어요.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: ta note de «&#xa0;%1&#xa0;» est retirée.</source>
        <translation>실행 취소: ‘%1’에 준 나의 점수를 뺐어요.</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: «&#xa0;%1&#xa0;» revient.</source>
        <translation>실행 취소: ‘%1’이(가) 돌아왔어요.</translation>
    </message>
    <message>
        <source>Tu es sur «&#xa0;%1&#xa0;».</source>
        <translation>지금 ‘%1’에 있어요.</translation>
    </message>
</context>
<context>
    <name>PanelStatus</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; en attente d’étude</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;개 조사 대기 중</translation>
    </message>
    <message>
        <source>Je fouille · %1</source>
        <translation>탐색 중 · %1</translation>
    </message>
    <message>
        <source>Tout est trié</source>
        <translation>모두 분류 완료</translation>
    </message>
    <message>
        <source>prochaine fouille %1</source>
        <translation>다음 탐색 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>분류할 주제 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PelkoWidget</name>
    <message>
        <source>à trier</source>
        <translation>분류할 것</translation>
    </message>
    <message>
        <source>à lire</source>
        <translation>읽을 것</translation>
    </message>
    <message>
        <source>à remplir</source>
        <translation>채울 것</translation>
    </message>
    <message>
        <source>Semaine remplie</source>
        <translation>한 주가 꽉 찼어요</translation>
    </message>
    <message>
        <source>Tout est trié</source>
        <translation>모두 분류 완료</translation>
    </message>
    <message>
        <source>%1 à trier</source>
        <translation>분류할 것 %1</translation>
    </message>
    <message>
        <source>%1 au programme</source>
        <translation>프로그램에 %1</translation>
    </message>
    <message>
        <source>Programme fini</source>
        <translation>프로그램 완료</translation>
    </message>
    <message>
        <source>Semaine remplie ✓</source>
        <translation>한 주가 꽉 찼어요 ✓</translation>
    </message>
    <message>
        <source>Tes %1 sont faites. Je dors jusqu’à la prochaine fouille.</source>
        <translation>%1을(를) 다 했어요. 다음 탐색까지 잘게요.</translation>
    </message>
    <message>
        <source>Il te reste %1 cette semaine. </source>
        <translation>이번 주 %1 남았어요. </translation>
    </message>
    <message>
        <source>Compléter ma semaine ›</source>
        <translation>한 주 채우기 ›</translation>
    </message>
    <message>
        <source>Rien en attente, rien au programme. Je dors jusqu’à la prochaine fouille.</source>
        <translation>기다리는 것도, 프로그램도 없어요. 다음 탐색까지 잘게요.</translation>
    </message>
    <message numerus="yes">
        <source>sujets faits</source>
        <translation>
            <numerusform>개 완료</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>de ta semaine</source>
        <translation>한 주 중</translation>
    </message>
    <message>
        <source>aujourd’hui %1</source>
        <translation>오늘 %1</translation>
    </message>
    <message>
        <source>demain %1</source>
        <translation>내일 %1</translation>
    </message>
    <message>
        <source>Fouille en cours</source>
        <translation>탐색 중</translation>
    </message>
    <message>
        <source>Fouille %1</source>
        <translation>탐색 %1</translation>
    </message>
    <message>
        <source>Ta semaine</source>
        <translation>나의 한 주</translation>
    </message>
    <message>
        <source>Programme fini.</source>
        <translation>프로그램 완료.</translation>
    </message>
    <message>
        <source>Compléter ›</source>
        <translation>채우기 ›</translation>
    </message>
    <message>
        <source>Je dors jusqu’à la prochaine fouille.</source>
        <translation>다음 탐색까지 잘게요.</translation>
    </message>
    <message>
        <source>À lire ensuite</source>
        <translation>다음에 읽을 것</translation>
    </message>
    <message>
        <source>Petit</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Fermer le widget</source>
        <translation>위젯 닫기</translation>
    </message>
    <message>
        <source>Widget pelko</source>
        <translation>pelko 위젯</translation>
    </message>
    <message>
        <source>Trier tes sujets dans pelko</source>
        <translation>pelko에서 주제 분류하기</translation>
    </message>
    <message>
        <source>Compléter ta semaine dans pelko</source>
        <translation>pelko에서 나의 한 주 채우기</translation>
    </message>
    <message>
        <source>Ouvrir ton programme dans pelko</source>
        <translation>pelko에서 프로그램 열기</translation>
    </message>
</context>
<context>
    <name>PendingSource</name>
    <message>
        <source>Vidéo</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Je lis le titre, la description, les chapitres et les liens cités, pas la vidéo elle-même.</source>
        <translation>제목, 설명, 챕터, 인용된 링크를 읽어요. 동영상 자체는 보지 않아요.</translation>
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
        <translation>아이디어</translation>
    </message>
    <message>
        <source>ajouté </source>
        <translation>추가됨 </translation>
    </message>
    <message>
        <source>ne se lit pas sans compte&#xa0;: je cherche le sujet ailleurs à partir de ton pourquoi.</source>
        <translation>계정 없이는 읽을 수 없어요. 이유를 바탕으로 다른 곳에서 주제를 찾아볼게요.</translation>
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
        <translation>%1번 미룸</translation>
    </message>
</context>
<context>
    <name>Pipeline</name>
    <message>
        <source>Consigne du moteur absente de l’app.</source>
        <translation>앱에 엔진 지침이 없어요.</translation>
    </message>
    <message>
        <source>réponse du moteur illisible</source>
        <translation>엔진 응답을 읽을 수 없음</translation>
    </message>
    <message>
        <source>Ouvrir le lien et décider s’il vaut une recherche de plus.</source>
        <translation>링크를 열고 한 번 더 탐색할 가치가 있는지 정하기.</translation>
    </message>
    <message>
        <source>Je n’ai rien pu lire sur ce sujet&#xa0;: à creuser.</source>
        <translation>이 주제에 대해 아무것도 읽지 못했어요: 더 파 봐야 해요.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>À chaque fouille</source>
        <translation>탐색할 때마다</translation>
    </message>
    <message>
        <source>Seulement si urgent</source>
        <translation>급할 때만</translation>
    </message>
    <message>
        <source>Jamais</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Clair</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Sombre</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Terminal par défaut</source>
        <translation>기본 터미널</translation>
    </message>
</context>
<context>
    <name>ProgramActions</name>
    <message>
        <source>Jugé «&#xa0;%1&#xa0;».</source>
        <translation>‘%1’(으)로 평가했어요.</translation>
    </message>
    <message>
        <source>✓ Fait</source>
        <translation>✓ 완료</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>미루기</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Mis de côté</source>
        <translation>제쳐 둠</translation>
    </message>
    <message>
        <source>Fait</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>프로그램에 남기기</translation>
    </message>
    <message>
        <source>Remettre à trier</source>
        <translation>다시 분류하기</translation>
    </message>
    <message>
        <source>Ça valait le coup&#xa0;?</source>
        <translation>가치 있었나요?</translation>
    </message>
    <message>
        <source>Fait.</source>
        <translation>완료했어요.</translation>
    </message>
    <message>
        <source>Reporté en réserve.</source>
        <translation>보관함으로 미뤘어요.</translation>
    </message>
    <message>
        <source>Retiré du programme.</source>
        <translation>프로그램에서 뺐어요.</translation>
    </message>
    <message>
        <source>Gardé pour le programme.</source>
        <translation>프로그램에 담았어요.</translation>
    </message>
    <message>
        <source>Remis à trier.</source>
        <translation>분류함으로 돌려놨어요.</translation>
    </message>
    <message>
        <source>Retiré de la réserve.</source>
        <translation>보관함에서 뺐어요.</translation>
    </message>
</context>
<context>
    <name>ProgramKeys</name>
    <message>
        <source>Fait</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>미루기</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Garder au programme</source>
        <translation>프로그램에 남기기</translation>
    </message>
    <message>
        <source>Remettre à trier</source>
        <translation>다시 분류하기</translation>
    </message>
    <message>
        <source>Bof, Utile, Pépite</source>
        <translation>별로, 유용, 보석</translation>
    </message>
    <message>
        <source>Un écran plus haut, plus bas</source>
        <translation>한 화면 위로, 아래로</translation>
    </message>
    <message>
        <source>Premier, dernier sujet</source>
        <translation>처음, 마지막 주제</translation>
    </message>
    <message>
        <source>%1 ou %2 pour réduire · après une action, le sujet suivant s’affiche</source>
        <translation>%1 또는 %2로 줄이기 · 작업하면 다음 주제가 나와요</translation>
    </message>
</context>
<context>
    <name>ProjectEditor</name>
    <message>
        <source>Retirer</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Aucun dossier</source>
        <translation>폴더 없음</translation>
    </message>
    <message>
        <source>Fouillé d’après sa description</source>
        <translation>설명으로 탐색함</translation>
    </message>
    <message>
        <source>Changer…</source>
        <translation>변경…</translation>
    </message>
    <message>
        <source>Choisir…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Changer de dossier</source>
        <translation>폴더 바꾸기</translation>
    </message>
    <message>
        <source>Choisir un dossier</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Masquer</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>보기</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances · envoyé à chaque fouille</source>
        <translation>
            <numerusform>의존성 %n개 · 탐색할 때마다 전송</numerusform>
        </translation>
    </message>
    <message>
        <source>Pas de fichier de dépendances ici&#xa0;: rien n’est lu, il fouille d’après la phrase.</source>
        <translation>여기엔 의존성 파일이 없어요. 아무것도 읽지 않고 설명 문장으로 탐색해요.</translation>
    </message>
    <message>
        <source>Seul fichier lu&#xa0;: </source>
        <translation>읽는 파일은 이것뿐: </translation>
    </message>
</context>
<context>
    <name>QuotaLine</name>
    <message>
        <source>Chaque fouille compte dans ton quota, comme une conversation. Par défaut, une par semaine, le lundi.</source>
        <translation>탐색은 대화처럼 사용량에 포함돼요. 기본은 일주일에 한 번, 월요일이에요.</translation>
    </message>
</context>
<context>
    <name>RadiusZone</name>
    <message>
        <source>Chez toi</source>
        <translation>내 집</translation>
    </message>
    <message>
        <source>Autour</source>
        <translation>주변</translation>
    </message>
    <message>
        <source>Terres inconnues</source>
        <translation>미지의 땅</translation>
    </message>
    <message>
        <source>SEULEMENT CHEZ TOI</source>
        <translation>내 집만</translation>
    </message>
    <message>
        <source>AUTOUR DE CHEZ TOI</source>
        <translation>내 집 주변</translation>
    </message>
    <message>
        <source>JUSQU’AUX TERRES INCONNUES</source>
        <translation>미지의 땅까지</translation>
    </message>
    <message>
        <source>Je ne regarde que tes dépendances et tes outils.</source>
        <translation>의존성과 도구만 봐요.</translation>
    </message>
    <message>
        <source>Tes dépendances d’abord, puis les outils voisins et leurs alternatives.</source>
        <translation>먼저 의존성, 그다음 이웃 도구와 그 대안.</translation>
    </message>
    <message>
        <source>Tes dépendances, leurs voisins, et quelques découvertes hors de tes domaines.</source>
        <translation>의존성, 그 이웃, 그리고 분야 밖의 발견 몇 가지.</translation>
    </message>
</context>
<context>
    <name>Reflex</name>
    <message>
        <source>Les mises à jour de ta stack passent avant les nouveautés.</source>
        <translation>스택 업데이트가 새 소식보다 먼저예요.</translation>
    </message>
    <message>
        <source>tu en gardes %1 %, contre %2 % pour le reste</source>
        <translation>그중 %1 %를 남겨요(나머지는 %2 %)</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ 보관함</translation>
    </message>
    <message>
        <source>Les sujets longs attendent un créneau libre.</source>
        <translation>긴 주제는 빈 시간을 기다려요.</translation>
    </message>
    <message>
        <source>%1 t’intéresse peu en ce moment.</source>
        <translation>요즘 %1에는 관심이 적어요.</translation>
    </message>
    <message>
        <source>Les sujets sur %1</source>
        <translation>%1에 관한 주제</translation>
    </message>
    <message>
        <source>Les sujets de %1</source>
        <translation>%1의 주제</translation>
    </message>
    <message>
        <source>%1 valent plus pour toi que je ne le pensais.</source>
        <translation>%1은(는) 생각보다 가치가 높아요.</translation>
    </message>
    <message>
        <source>%1 valent moins pour toi que je ne le pensais.</source>
        <translation>%1은(는) 생각보다 가치가 낮아요.</translation>
    </message>
    <message>
        <source>Ce qui remonte</source>
        <translation>오르는 것</translation>
    </message>
    <message>
        <source>Ce qui descend</source>
        <translation>내리는 것</translation>
    </message>
    <message>
        <source>Ce qui attend</source>
        <translation>기다리는 것</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets d’une heure ou plus remis à plus tard sur %1</source>
        <translation>
            <numerusform>%1개 중 1시간 이상인 주제 %n개를 미뤘어요</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets écartés sur %1</source>
        <translation>
            <numerusform>%1개 중 %n개를 제쳐 뒀어요</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n corrections, +%1 en moyenne</source>
        <translation>
            <numerusform>수정 %n개, 평균 +%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n corrections, −%1 en moyenne</source>
        <translation>
            <numerusform>수정 %n개, 평균 −%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Les sujets «&#xa0;%1&#xa0;» sont souvent écartés.</source>
        <translation>‘%1’ 주제는 자주 제쳐 둬요.</translation>
    </message>
    <message>
        <source>%1 «&#xa0;Pas pour moi&#xa0;» sur %2</source>
        <translation>%2개 중 ‘나랑 안 맞음’ %1개</translation>
    </message>
    <message>
        <source>Les sujets de type «&#xa0;%1&#xa0;»</source>
        <translation>‘%1’ 유형의 주제</translation>
    </message>
</context>
<context>
    <name>ReportGeometry</name>
    <message numerus="yes">
        <source>%1 pts</source>
        <translation>
            <numerusform>%1점</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportScreen</name>
    <message>
        <source>Ce que ta veille t’a apporté</source>
        <translation>관찰이 가져다준 것</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>결산</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%2 중 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n adoptés sur %1</source>
        <translation>
            <numerusform>%1 중 %n 채택</numerusform>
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
        <translation>10점 만점에 10점, 보석</translation>
    </message>
    <message>
        <source>Note %1 sur 10</source>
        <translation>10점 만점에 %1점</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Pas de note&#xa0;: rien n’a pu être lu</source>
        <translation>점수 없음: 아무것도 읽지 못함</translation>
    </message>
</context>
<context>
    <name>ScreenRegistry</name>
    <message>
        <source>Réglages</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Calibrage</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Prochaine fouille</source>
        <translation>다음 탐색</translation>
    </message>
</context>
<context>
    <name>SearchEngine</name>
    <message>
        <source>Erreur inattendue.</source>
        <translation>예상치 못한 오류.</translation>
    </message>
    <message>
        <source>%1 n’est plus connecté. Ouvre pelko pour te reconnecter.</source>
        <translation>%1의 로그인이 풀렸어요. pelko를 열어 다시 로그인해 주세요.</translation>
    </message>
    <message>
        <source>Tes sujets</source>
        <translation>나의 주제</translation>
    </message>
    <message>
        <source>Tes sites</source>
        <translation>나의 사이트</translation>
    </message>
    <message>
        <source>Lecture et tri</source>
        <translation>읽기와 분류</translation>
    </message>
    <message>
        <source>Tes captures</source>
        <translation>나의 수집</translation>
    </message>
    <message>
        <source>Fouille arrêtée&#xa0;: </source>
        <translation>탐색 중단: </translation>
    </message>
    <message>
        <source>Tes sujets&#xa0;: </source>
        <translation>나의 주제: </translation>
    </message>
    <message>
        <source>Tes sites&#xa0;: </source>
        <translation>나의 사이트: </translation>
    </message>
    <message>
        <source>Recherche des pages illisibles&#xa0;: </source>
        <translation>읽을 수 없는 페이지 찾는 중: </translation>
    </message>
    <message>
        <source>Lecture et tri&#xa0;: </source>
        <translation>읽기와 분류: </translation>
    </message>
    <message>
        <source>Rien à fouiller&#xa0;: ajoute un dossier de projet ou un sujet dans Ton territoire.</source>
        <translation>탐색할 게 없어요. 나의 영역에 프로젝트 폴더나 주제를 추가해 주세요.</translation>
    </message>
</context>
<context>
    <name>SearchResults</name>
    <message>
        <source>En attente d’étude</source>
        <translation>조사 대기 중</translation>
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
        <translation>검색</translation>
    </message>
    <message>
        <source>Aucun sujet</source>
        <translation>주제 없음</translation>
    </message>
    <message>
        <source>Fouille du %1</source>
        <translation>%1 탐색</translation>
    </message>
    <message>
        <source>Fouille en cours · %1</source>
        <translation>탐색 중 · %1</translation>
    </message>
    <message>
        <source>Première fouille à venir</source>
        <translation>첫 탐색 예정</translation>
    </message>
    <message>
        <source>Tous les sujets de la fouille sont triés</source>
        <translation>탐색한 주제를 모두 분류했어요</translation>
    </message>
    <message>
        <source>Environ %1 de tri · %2 de lecture</source>
        <translation>분류 약 %1 · 읽기 %2</translation>
    </message>
    <message>
        <source>Cette semaine</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>Rempli à %1 % de tes %2</source>
        <translation>%2 중 %1 % 채움</translation>
    </message>
    <message>
        <source>Ce que tu as mis de côté</source>
        <translation>제쳐 둔 것</translation>
    </message>
    <message>
        <source>Tout ce que tu as fait</source>
        <translation>지금까지 한 모든 것</translation>
    </message>
    <message>
        <source>Là où le pelko a le droit de fouiner, et comment</source>
        <translation>pelko가 살펴봐도 되는 곳과 방법</translation>
    </message>
    <message>
        <source>Tes changements comptent dès la prochaine fouille · %1</source>
        <translation>변경 사항은 다음 탐색부터 반영돼요 · %1</translation>
    </message>
    <message>
        <source>Ce que ta veille t’a apporté</source>
        <translation>관찰이 가져다준 것</translation>
    </message>
    <message>
        <source>suivant ›</source>
        <translation>다음 ›</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets au programme</source>
        <translation>
            <numerusform>프로그램에 주제 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets</source>
        <translation>
            <numerusform>주제 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>분류할 주제 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%2 중 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n adoptés sur %1</source>
        <translation>
            <numerusform>%1 중 %n 채택</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SectionSwitch</name>
    <message>
        <source>Je fouille pour toi…</source>
        <translation>찾고 있어요…</translation>
    </message>
    <message>
        <source>Pile vide.</source>
        <translation>더미가 비었어요.</translation>
    </message>
    <message>
        <source>Tout est trié. Prochaine fouille %1.</source>
        <translation>모두 분류했어요. 다음 탐색 %1.</translation>
    </message>
    <message>
        <source>Voir le programme</source>
        <translation>프로그램 보기</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>지금 탐색</translation>
    </message>
    <message>
        <source>Programme fini, il te reste %1.</source>
        <translation>프로그램 완료, %1 남았어요.</translation>
    </message>
    <message>
        <source>Tout ce que tu as gardé est fait. Je peux fouiller maintenant pour remplir le reste de ta semaine, sans attendre %1.</source>
        <translation>남긴 건 다 했어요. %1까지 기다리지 않고 지금 탐색해서 남은 한 주를 채울 수 있어요.</translation>
    </message>
    <message>
        <source>Voir la réserve</source>
        <translation>보관함 보기</translation>
    </message>
    <message>
        <source>Ton programme est vide.</source>
        <translation>프로그램이 비어 있어요.</translation>
    </message>
    <message>
        <source>Ce que tu gardes au tri arrive ici, rangé par urgence et par note.</source>
        <translation>분류하면서 남긴 게 여기로 와요. 긴급도와 점수 순으로 정리돼요.</translation>
    </message>
    <message>
        <source>Aller trier</source>
        <translation>분류하러 가기</translation>
    </message>
    <message>
        <source>Rien en réserve.</source>
        <translation>보관함이 비어 있어요.</translation>
    </message>
    <message>
        <source>Ta bibliothèque est vide.</source>
        <translation>서재가 비어 있어요.</translation>
    </message>
    <message>
        <source>Les sujets que tu termines dans ton programme viennent s’y ranger.</source>
        <translation>프로그램에서 끝낸 주제가 여기에 정리돼요.</translation>
    </message>
    <message>
        <source>Ta liste repart de zéro.</source>
        <translation>목록을 처음부터 다시 시작해요.</translation>
    </message>
    <message>
        <source>Tes anciens sujets sont dans le fichier mis de côté, intacts. Prochaine fouille %1.</source>
        <translation>예전 주제들은 따로 둔 파일에 그대로 있어요. 다음 탐색 %1.</translation>
    </message>
    <message>
        <source>Les nouveaux sujets arrivent dans quelques minutes. Tu peux continuer ailleurs&#xa0;: je te préviens.</source>
        <translation>새 주제가 몇 분 안에 도착해요. 다른 일을 하고 있어도 돼요. 알려 줄게요.</translation>
    </message>
    <message>
        <source>Les sujets mis de côté avec «&#xa0;Plus tard&#xa0;» t’attendent ici. Je te les ressors quand ils bougent.</source>
        <translation>‘나중에’로 제쳐 둔 주제가 여기서 기다려요. 움직임이 있으면 다시 꺼내 줄게요.</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Apparence</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Veille</source>
        <translation>관찰</translation>
    </message>
    <message>
        <source>Lancement</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>수집</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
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
        <translation>어디서나</translation>
    </message>
    <message>
        <source>À trier</source>
        <translation>분류할 것</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>Lancer dans %1 ou approfondir avec %2</source>
        <translation>%1에서 시작하거나 %2(으)로 깊이 보기</translation>
    </message>
    <message>
        <source>Réserve et Bibliothèque</source>
        <translation>보관함과 서재</translation>
    </message>
</context>
<context>
    <name>SourceList</name>
    <message>
        <source>Sources</source>
        <translation>출처</translation>
    </message>
</context>
<context>
    <name>StartRefusal</name>
    <message>
        <source>Fermer</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Pelko ne démarre pas&#xa0;: son dossier de données est inutilisable</source>
        <translation>Pelko를 시작할 수 없습니다: 데이터 폴더를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2. Pelko y garde tes sujets et doit pouvoir y écrire. Corrige-le, puis relance Pelko.</source>
        <translation>%1: %2. Pelko는 이곳에 주제를 보관하므로 쓸 수 있어야 합니다. 문제를 해결한 뒤 Pelko를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Un fichier occupe la place de ce dossier</source>
        <translation>이 폴더 자리에 파일이 있습니다</translation>
    </message>
    <message>
        <source>Pelko ne démarre pas&#xa0;: son dossier n’est pas protégé</source>
        <translation>Pelko를 시작할 수 없습니다: 폴더가 보호되지 않았습니다</translation>
    </message>
    <message>
        <source>D’autres comptes de cet ordinateur peuvent écrire dans le dossier de données de Pelko (%1)&#xa0;: ils pourraient modifier tes sujets ou empêcher Pelko de démarrer. Réserve ce dossier à ton compte (chmod 700 «&#xa0;%1&#xa0;»), puis relance Pelko.</source>
        <translation>이 컴퓨터의 다른 계정이 Pelko의 데이터 폴더(%1)에 쓸 수 있습니다. 주제를 바꾸거나 Pelko가 시작되지 못하게 할 수 있습니다. 이 폴더를 내 계정 전용으로 바꾼 뒤(chmod 700 “%1”) Pelko를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Pelko tourne déjà</source>
        <translation>Pelko가 이미 실행 중이에요</translation>
    </message>
    <message>
        <source>Un autre Pelko se sert déjà de ton dossier de données (%1), mais il ne répond pas. Attends qu’il ait fini de démarrer, ou ferme-le, puis relance Pelko.</source>
        <translation>다른 Pelko가 이미 데이터 폴더(%1)를 쓰고 있지만 응답하지 않아요. 시작이 끝날 때까지 기다리거나 그것을 닫은 뒤 Pelko를 다시 실행해 주세요.</translation>
    </message>
</context>
<context>
    <name>TerminalLauncher</name>
    <message>
        <source>le terminal choisi est introuvable.</source>
        <translation>선택한 터미널을 찾을 수 없어요.</translation>
    </message>
    <message>
        <source>le dossier du projet est introuvable.</source>
        <translation>프로젝트 폴더를 찾을 수 없어요.</translation>
    </message>
    <message>
        <source>Le Terminal n’a pas pu être ouvert&#xa0;: %1</source>
        <translation>터미널을 열 수 없었어요: %1</translation>
    </message>
</context>
<context>
    <name>TerritoryEdits</name>
    <message>
        <source>un projet</source>
        <translation>프로젝트</translation>
    </message>
</context>
<context>
    <name>Tier</name>
    <message>
        <source>Urgent</source>
        <translation>긴급</translation>
    </message>
    <message>
        <source>Très pertinent</source>
        <translation>매우 관련 있음</translation>
    </message>
    <message>
        <source>Pertinent</source>
        <translation>관련 있음</translation>
    </message>
    <message>
        <source>À connaître</source>
        <translation>알아 두면 좋음</translation>
    </message>
    <message>
        <source>À creuser</source>
        <translation>파 볼 만함</translation>
    </message>
    <message>
        <source>Urgent</source>
        <comment>plural</comment>
        <translation>긴급</translation>
    </message>
    <message>
        <source>Très pertinents</source>
        <translation>매우 관련 있음</translation>
    </message>
    <message>
        <source>Pertinents</source>
        <translation>관련 있음</translation>
    </message>
    <message>
        <source>À connaître</source>
        <comment>plural</comment>
        <translation>알아 두면 좋음</translation>
    </message>
    <message>
        <source>À creuser</source>
        <comment>plural</comment>
        <translation>파 볼 만함</translation>
    </message>
</context>
<context>
    <name>Topic</name>
    <message>
        <source>Sécurité</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>Changement cassant</source>
        <translation>호환성 깨짐</translation>
    </message>
    <message>
        <source>À migrer</source>
        <translation>이전 필요</translation>
    </message>
    <message>
        <source>Amélioration</source>
        <translation>개선</translation>
    </message>
    <message>
        <source>Nouvelle API</source>
        <translation>새 API</translation>
    </message>
    <message>
        <source>Outillage</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>글</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Outil</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>패키지</translation>
    </message>
    <message>
        <source>Produit</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>Discussion</source>
        <translation>토론</translation>
    </message>
    <message>
        <source>Annonce</source>
        <translation>공지</translation>
    </message>
    <message>
        <source>Avant le %1</source>
        <translation>%1 전까지</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>긴급</translation>
    </message>
    <message>
        <source>Publié le %1</source>
        <translation>%1 게시</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>출처</translation>
    </message>
</context>
<context>
    <name>TopicFileSync</name>
    <message>
        <source>Je n’arrive pas à lire ton fichier de sujets (erreur du disque)&#xa0;: je n’écris pas par-dessus</source>
        <translation>주제 파일을 읽을 수 없습니다(디스크 오류). 덮어쓰지 않습니다</translation>
    </message>
    <message>
        <source>Un autre programme écrit encore ton fichier de sujets&#xa0;: je n’écris pas par-dessus</source>
        <translation>다른 프로그램이 아직 주제 파일을 쓰고 있습니다. 덮어쓰지 않습니다</translation>
    </message>
    <message>
        <source>Ton dossier de données a été remplacé pendant que je tournais (une copie, une restauration)&#xa0;: je n’y écris plus. Quitte et relance Pelko pour reprendre sur ce dossier</source>
        <translation>실행 중에 데이터 폴더가 바뀌었습니다(복사, 복원). 더 이상 쓰지 않습니다. 이 폴더로 계속하려면 Pelko를 종료하고 다시 시작하세요</translation>
    </message>
    <message>
        <source>Le fichier %1 est en lecture seule</source>
        <translation>파일 %1은(는) 읽기 전용입니다</translation>
    </message>
    <message>
        <source>Ton fichier de sujets est illisible et je n’ai pas pu le mettre de côté : je n’écris pas par-dessus</source>
        <translation>주제 파일을 읽을 수 없고 따로 보관하지도 못했어요. 덮어쓰지 않을게요</translation>
    </message>
</context>
<context>
    <name>TriageBar</name>
    <message>
        <source>Garder</source>
        <translation>남기기</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Pas pour moi</source>
        <translation>나랑 안 맞음</translation>
    </message>
    <message>
        <source>Gardé pour le programme.</source>
        <translation>프로그램에 담았어요.</translation>
    </message>
    <message>
        <source>Mis en réserve.</source>
        <translation>보관함에 넣었어요.</translation>
    </message>
    <message>
        <source>Mis de côté.</source>
        <translation>제쳐 뒀어요.</translation>
    </message>
</context>
<context>
    <name>TriageHint</name>
    <message>
        <source>%1 sur %2</source>
        <translation>%2 중 %1</translation>
    </message>
</context>
<context>
    <name>UnsavedQuitSheet</name>
    <message>
        <source>%1. Si tu quittes maintenant, tes derniers changements sont perdus. Je peux réessayer, ou, puisque je ne peux rien écrire à côté de ton fichier, garder une copie de tes sujets dans %2.</source>
        <translation>%1. 지금 종료하면 최근 변경 사항이 사라집니다. 다시 시도하거나, 파일 옆에는 아무것도 쓸 수 없으므로 주제 사본을 %2에 보관할 수 있습니다.</translation>
    </message>
    <message>
        <source>Tes derniers changements ne sont pas enregistrés.</source>
        <translation>최근 변경 사항이 저장되지 않았어요.</translation>
    </message>
    <message>
        <source>%1. Si tu quittes maintenant, tes derniers changements sont perdus. Je peux réessayer, ou garder une copie de tes sujets à côté de ton fichier, dans %2.</source>
        <translation>%1. 지금 종료하면 최근 변경 사항이 사라져요. 다시 시도하거나, 주제 사본을 파일 옆(%2)에 남겨 둘 수 있어요.</translation>
    </message>
    <message>
        <source>L’enregistrement n’a pas fini à temps</source>
        <translation>저장이 제때 끝나지 않았어요</translation>
    </message>
    <message>
        <source>Je n’ai pas pu écrire la copie non plus&#xa0;: %1</source>
        <translation>사본도 쓸 수 없었어요: %1</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Garder une copie</source>
        <translation>사본 남기기</translation>
    </message>
    <message>
        <source>Quitter quand même</source>
        <translation>그래도 종료</translation>
    </message>
</context>
<context>
    <name>WeekTile</name>
    <message>
        <source>Semaine remplie ✓</source>
        <translation>한 주가 꽉 찼어요 ✓</translation>
    </message>
    <message>
        <source>%1 au programme</source>
        <translation>프로그램에 %1</translation>
    </message>
    <message>
        <source>reste %1, tout au programme</source>
        <translation>남은 %1, 모두 프로그램에</translation>
    </message>
    <message>
        <source>programme vide</source>
        <translation>빈 프로그램</translation>
    </message>
    <message>
        <source>Compléter ma semaine ›</source>
        <translation>한 주 채우기 ›</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Ajouter un sujet, depuis n’importe quelle app</source>
        <translation>어떤 앱에서든 주제 추가</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>주제 추가</translation>
    </message>
    <message>
        <source>Aller à une rubrique</source>
        <translation>섹션으로 이동</translation>
    </message>
    <message>
        <source>Passer du menu au contenu</source>
        <translation>메뉴와 콘텐츠 사이 이동</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>지금 탐색</translation>
    </message>
    <message>
        <source>Annuler le dernier tri</source>
        <translation>마지막 분류 취소</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>%1  ou  %2</source>
        <translation>%1  또는  %2</translation>
    </message>
    <message>
        <source>Ces raccourcis</source>
        <translation>이 단축키</translation>
    </message>
</context>
<context>
    <name>Worth</name>
    <message>
        <source>Bof</source>
        <translation>별로</translation>
    </message>
    <message>
        <source>Utile</source>
        <translation>유용</translation>
    </message>
    <message>
        <source>Pépite</source>
        <translation>보석</translation>
    </message>
</context>
<context>
    <name>pelko::app::MenuCommands</name>
    <message>
        <source>Fouiller maintenant</source>
        <translation>지금 탐색</translation>
    </message>
    <message>
        <source>Rechercher des mises à jour…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Réglages…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Raccourcis clavier</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>Envoyer un retour…</source>
        <translation>피드백 보내기…</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Annuler le tri</source>
        <translation>분류 취소</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Masquer la barre latérale</source>
        <translation>사이드바 숨기기</translation>
    </message>
    <message>
        <source>Afficher la barre latérale</source>
        <translation>사이드바 보기</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Aller</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Fouille</source>
        <translation>탐색</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>pelko::app::Notifier</name>
    <message>
        <source>Urgent · %1</source>
        <translation>긴급 · %1</translation>
    </message>
    <message>
        <source>ta stack</source>
        <translation>나의 스택</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Trier maintenant</source>
        <translation>지금 분류</translation>
    </message>
    <message>
        <source>Je n’ai pas pu fouiller</source>
        <translation>탐색하지 못했어요</translation>
    </message>
    <message>
        <source>Ton programme de la semaine</source>
        <translation>이번 주 프로그램</translation>
    </message>
    <message numerus="yes">
        <source>et %n autres sujets à trier</source>
        <translation>
            <numerusform>그리고 분류할 주제 %n개 더</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>분류할 주제 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets t’attendent encore. Un créneau avant le week-end&#xa0;?</source>
        <translation>
            <numerusform>주제 %n개가 아직 기다려요. 주말 전에 시간 좀 낼까요?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::app::PelkoApplication</name>
    <message>
        <source>Ouvrir pelko</source>
        <translation>pelko 열기</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>주제 추가</translation>
    </message>
</context>
<context>
    <name>pelko::design::ComingSoon</name>
    <message>
        <source>Bientôt ici</source>
        <translation>곧 여기에</translation>
    </message>
</context>
<context>
    <name>pelko::design::SourceBadge</name>
    <message>
        <source>Idée</source>
        <translation>아이디어</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>파일</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::AiStep</name>
    <message>
        <source>Je fouille le web pour toi.</source>
        <translation>웹을 대신 찾아볼게요.</translation>
    </message>
    <message>
        <source>Tu pourras toujours changer d’IA plus tard dans les Réglages.</source>
        <translation>AI는 나중에 설정에서 언제든 바꿀 수 있어요.</translation>
    </message>
    <message>
        <source>Je n’ai trouvé aucune IA sur ton ordi. Choisis celle qui va avec un compte que tu as déjà.</source>
        <translation>컴퓨터에서 AI를 찾지 못했어요. 이미 있는 계정에 맞는 걸 골라 주세요.</translation>
    </message>
    <message>
        <source>Continuer avec %1</source>
        <translation>%1(으)로 계속</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Avec laquelle de tes IA&#xa0;? Je fouille avec ton compte, comme si tu lui parlais toi-même.</source>
        <translation>어떤 AI로 할까요? 직접 대화하듯이 내 계정으로 찾아요.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::CalibrationSheet</name>
    <message>
        <source>Ton premier tri est fait</source>
        <translation>첫 분류를 마쳤어요</translation>
    </message>
    <message>
        <source>PREMIER TRI</source>
        <translation>첫 분류</translation>
    </message>
    <message>
        <source>Ces sujets étaient…</source>
        <translation>이 주제들은…</translation>
    </message>
    <message>
        <source>C’est réglé</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>CE QUE J’AI APPRIS</source>
        <translation>배운 것</translation>
    </message>
    <message>
        <source>Tout se retouche dans Ton territoire&#xa0;: rayon et réflexes.</source>
        <translation>반경과 반사 신경은 모두 나의 영역에서 조정할 수 있어요.</translation>
    </message>
    <message>
        <source>Rien de net encore&#xa0;: tes choix ne dessinent pas de règle. J’apprends à chaque tri, et tu verras mes réflexes dans Ton territoire.</source>
        <translation>아직 뚜렷한 건 없어요. 선택에서 규칙이 보이지 않아요. 분류할 때마다 배우고 있으니, 반사 신경은 나의 영역에서 볼 수 있어요.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::GroundStep</name>
    <message>
        <source>Je fouillerai pour un</source>
        <translation>이런 사람을 위해 찾아요:</translation>
    </message>
    <message>
        <source>Ton métier</source>
        <translation>나의 직업</translation>
    </message>
    <message>
        <source>Tes projets</source>
        <translation>나의 프로젝트</translation>
    </message>
    <message>
        <source>Dépose le dossier d’un projet</source>
        <translation>프로젝트 폴더를 놓아 주세요</translation>
    </message>
    <message>
        <source>Je lis ses dépendances pour suivre ta stack, rien d’autre.</source>
        <translation>스택을 따라가려고 의존성만 읽어요. 다른 건 읽지 않아요.</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>폴더 선택…</translation>
    </message>
    <message>
        <source>Dépose un dossier ici, ou</source>
        <translation>여기에 폴더를 놓거나,</translation>
    </message>
    <message>
        <source>choisis-le</source>
        <translation>직접 선택하세요</translation>
    </message>
    <message>
        <source>Tes apps</source>
        <translation>나의 앱</translation>
    </message>
    <message>
        <source>clique pour écarter</source>
        <translation>클릭해서 제외</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Lancer la première fouille</source>
        <translation>첫 탐색 시작</translation>
    </message>
    <message>
        <source>Montre-moi tes projets</source>
        <translation>프로젝트를 보여 주세요</translation>
    </message>
    <message>
        <source>Voilà ce que j’ai trouvé</source>
        <translation>이런 걸 찾았어요</translation>
    </message>
    <message>
        <source>Ajoute au moins un sujet ou un projet</source>
        <translation>주제나 프로젝트를 하나 이상 추가해 주세요</translation>
    </message>
    <message>
        <source>%1 sur 6 · au-delà, la fouille se dilue</source>
        <translation>6개 중 %1개 · 그 이상이면 탐색이 흐려져요</translation>
    </message>
    <message>
        <source>Retire un sujet pour en ajouter un</source>
        <translation>추가하려면 주제를 하나 빼 주세요</translation>
    </message>
    <message>
        <source>Ajoute un sujet ou une envie…</source>
        <translation>주제나 관심사 추가…</translation>
    </message>
    <message>
        <source>aucun fichier de dépendances</source>
        <translation>의존성 파일 없음</translation>
    </message>
    <message>
        <source>Retirer %1</source>
        <translation>%1 삭제</translation>
    </message>
    <message>
        <source>Choisis les dossiers de tes projets. Je lis seulement leurs fichiers de dépendances.</source>
        <translation>프로젝트 폴더를 골라 주세요. 의존성 파일만 읽어요.</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>추가</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances suivies</source>
        <translation>
            <numerusform>의존성 %n개 추적 중</numerusform>
        </translation>
    </message>
    <message>
        <source>Dépose leurs dossiers&#xa0;: je lis leurs dépendances pour suivre ta stack, rien d’autre.</source>
        <translation>폴더를 놓아 주세요. 스택을 따라가려고 의존성만 읽어요. 다른 건 읽지 않아요.</translation>
    </message>
    <message>
        <source>Lu sur ton ordi. Voilà où je chercherai&#xa0;: retire ce qui ne compte pas, ajoute ce qui manque.</source>
        <translation>컴퓨터에서 읽었어요. 여기를 찾아볼게요: 중요하지 않은 건 빼고, 빠진 건 더해 주세요.</translation>
    </message>
    <message>
        <source>ton envie</source>
        <translation>나의 관심사</translation>
    </message>
    <message>
        <source>%1 ajouté à tes sujets</source>
        <translation>%1을(를) 주제에 추가했습니다</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::ReadyStep</name>
    <message>
        <source>Rien de solide cette fois. Je refouille lundi.</source>
        <translation>이번엔 쓸 만한 게 없었어요. 월요일에 다시 찾을게요.</translation>
    </message>
    <message>
        <source>Ouvrir pelko</source>
        <translation>pelko 열기</translation>
    </message>
    <message numerus="yes">
        <source>Voir les %n sujets</source>
        <translation>
            <numerusform>주제 %n개 보기</numerusform>
        </translation>
    </message>
    <message>
        <source>La fouille s’est arrêtée en route.</source>
        <translation>탐색이 도중에 멈췄어요.</translation>
    </message>
    <message>
        <source>La première fouille n’a pas abouti.</source>
        <translation>첫 탐색이 잘되지 않았어요.</translation>
    </message>
    <message>
        <source>C’est prêt.</source>
        <translation>준비됐어요.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Choisir une autre IA</source>
        <translation>다른 AI 선택</translation>
    </message>
    <message>
        <source>Ouvrir pelko quand même</source>
        <translation>그래도 pelko 열기</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets t’attendent dans À trier. Tu les tries au clavier&#xa0;: G, L, X.</source>
        <translation>
            <numerusform>분류할 것에 주제 %n개가 기다려요. 키보드로 분류하세요: G, L, X.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ton IA n’est pas prête&#xa0;: vérifie qu’elle est installée et connectée.</source>
        <translation>AI가 준비되지 않았어요. 설치되어 있고 로그인되어 있는지 확인해 주세요.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::SearchingStep</name>
    <message>
        <source>Ensuite, je fouille seul chaque lundi à 8:00.</source>
        <translation>그다음엔 매주 월요일 8:00에 혼자 찾을게요.</translation>
    </message>
    <message>
        <source>Je fouille pour toi</source>
        <translation>찾고 있어요</translation>
    </message>
    <message>
        <source>En général quelques minutes par projet%1. Je te préviens quand c’est prêt.</source>
        <translation>보통 프로젝트당 몇 분 걸려요%1. 다 되면 알려 줄게요.</translation>
    </message>
</context>
<context>
    <name>pelko::base::FileWrite</name>
    <message>
        <source>Pelko n’a pas le droit d’écrire à cet endroit</source>
        <translation>Pelko는 그곳에 쓸 권한이 없습니다</translation>
    </message>
    <message>
        <source>Le disque est en lecture seule</source>
        <translation>디스크가 읽기 전용입니다</translation>
    </message>
    <message>
        <source>Le disque a signalé une erreur de lecture ou d’écriture</source>
        <translation>디스크가 읽기 또는 쓰기 오류를 보고했습니다</translation>
    </message>
    <message>
        <source>Le dossier des données n’existe plus à cet endroit</source>
        <translation>데이터 폴더가 더 이상 그 위치에 없습니다</translation>
    </message>
    <message>
        <source>Le chemin du fichier n’est pas utilisable</source>
        <translation>파일 경로를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Le système manque de ressources pour ouvrir le fichier</source>
        <translation>시스템에 파일을 열 자원이 부족합니다</translation>
    </message>
    <message>
        <source>Erreur du système (%1)</source>
        <translation>시스템 오류(%1)</translation>
    </message>
    <message>
        <source>Plus de place sur le disque</source>
        <translation>디스크에 남은 공간이 없어요</translation>
    </message>
    <message>
        <source>Écriture interrompue sans raison donnée par le système</source>
        <translation>시스템이 이유를 알려 주지 않은 채 쓰기가 멈췄어요</translation>
    </message>
</context>
<context>
    <name>pelko::base::Updater</name>
    <message>
        <source>Tu es à jour</source>
        <translation>최신 버전이에요</translation>
    </message>
    <message>
        <source>pelko %1 est la dernière version.</source>
        <translation>pelko %1이(가) 최신 버전이에요.</translation>
    </message>
    <message>
        <source>La mise à jour n’a pas pu s’installer</source>
        <translation>업데이트를 설치하지 못했어요</translation>
    </message>
    <message>
        <source>pelko reste dans sa version actuelle. Je réessaierai à la prochaine vérification.</source>
        <translation>pelko는 현재 버전을 유지해요. 다음 확인 때 다시 시도할게요.</translation>
    </message>
    <message>
        <source>Je n’ai pas pu vérifier les mises à jour</source>
        <translation>업데이트를 확인하지 못했어요</translation>
    </message>
    <message>
        <source>Vérifie ta connexion à Internet, puis réessaie.</source>
        <translation>인터넷 연결을 확인하고 다시 시도해 주세요.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::AccuracyCard</name>
    <message>
        <source>Le pelko apprend de toi</source>
        <translation>pelko는 당신에게서 배워요</translation>
    </message>
    <message>
        <source>Surestime</source>
        <translation>과대평가</translation>
    </message>
    <message>
        <source>Sous-estime</source>
        <translation>과소평가</translation>
    </message>
    <message>
        <source>vise juste</source>
        <translation>정확해요</translation>
    </message>
    <message>
        <source>Écart moyen entre ma note et la tienne, sur tes corrections et tes Bof / Utile / Pépite</source>
        <translation>내 점수와 당신 점수의 평균 차이(수정과 별로 / 유용 / 보석 기준)</translation>
    </message>
    <message numerus="yes">
        <source>d’écart avec tes notes, sur %n sujets</source>
        <translation>
            <numerusform>내 점수와의 차이, 주제 %n개 기준</numerusform>
        </translation>
    </message>
    <message>
        <source>Par rapport à %1&#xa0;: %2</source>
        <translation>%1 대비: %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::DomainTimeCard</name>
    <message>
        <source>Le remplacer ›</source>
        <translation>바꾸기 ›</translation>
    </message>
    <message>
        <source> réglé à %1, aucun sujet traité sur la période.</source>
        <translation> %1(으)로 설정, 기간 중 다룬 주제 없음.</translation>
    </message>
    <message>
        <source>Rien de gardé sur la période.</source>
        <translation>기간 중 남긴 것 없음.</translation>
    </message>
    <message>
        <source>Tes domaines&#xa0;: prévu et réel</source>
        <translation>나의 분야: 계획과 실제</translation>
    </message>
    <message>
        <source>1 case = 1 h · trait&#xa0;: prévu</source>
        <translation>1칸 = 1시간 · 선: 계획</translation>
    </message>
    <message>
        <source>1 case = %1 h · trait&#xa0;: prévu</source>
        <translation>1칸 = %1시간 · 선: 계획</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2 sur %3</source>
        <translation>%1: %3 중 %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::GemsCard</name>
    <message>
        <source>Tout voir dans la Bibliothèque ›</source>
        <translation>서재에서 모두 보기 ›</translation>
    </message>
    <message>
        <source>Tes pépites</source>
        <translation>나의 보석</translation>
    </message>
    <message>
        <source>adopté dans %1</source>
        <translation>%1에서 채택</translation>
    </message>
    <message>
        <source>%1 sur la période</source>
        <translation>기간 중 %1</translation>
    </message>
    <message>
        <source>Tes pépites · %1</source>
        <translation>나의 보석 · %1</translation>
    </message>
    <message>
        <source>★ Pépite</source>
        <translation>★ 보석</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::RegularityCard</name>
    <message>
        <source>Régularité</source>
        <translation>꾸준함</translation>
    </message>
    <message>
        <source>autres jours</source>
        <translation>다른 요일</translation>
    </message>
    <message>
        <source>/ sem.</source>
        <translation>/ 주</translation>
    </message>
    <message numerus="yes">
        <source>%n semaines</source>
        <translation>
            <numerusform>%n주</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::ReportCard</name>
    <message>
        <source>ÇA MONTE</source>
        <translation>상승 중</translation>
    </message>
    <message>
        <source>À SURVEILLER</source>
        <translation>주목할 것</translation>
    </message>
    <message>
        <source>Rien de marquant cette période.</source>
        <translation>이번 기간엔 눈에 띄는 게 없어요.</translation>
    </message>
    <message>
        <source>Rien à signaler.</source>
        <translation>알릴 게 없어요.</translation>
    </message>
    <message>
        <source>Part de tes décisions qui suivent ma note&#xa0;: gardé à 6 et plus, écarté en dessous.</source>
        <translation>내 점수를 따른 결정의 비율: 6점 이상은 남기고, 그 아래는 제쳐 둠.</translation>
    </message>
    <message>
        <source>Marque «&#xa0;Pépite&#xa0;» les sujets qui valaient vraiment le coup, dans la Bibliothèque&#xa0;: ils apparaîtront ici.</source>
        <translation>정말 가치 있었던 주제는 서재에서 ‘보석’으로 표시하세요. 여기에 나타나요.</translation>
    </message>
    <message>
        <source>d’affilée. Un pétale par jour&#xa0;: sa longueur = ton temps moyen ce jour-là, sur 4 semaines.</source>
        <translation>연속. 하루에 꽃잎 하나: 길이 = 4주 동안 그 요일의 평균 시간.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::ReportPending</name>
    <message>
        <source>Ton premier bilan arrive bientôt.</source>
        <translation>첫 결산이 곧 나와요.</translation>
    </message>
    <message>
        <source>Voir un bilan d’exemple</source>
        <translation>예시 결산 보기</translation>
    </message>
    <message numerus="yes">
        <source>Il me faut au moins %n sujets faits pour te dire quelque chose de juste.</source>
        <translation>
            <numerusform>정확한 얘기를 하려면 완료한 주제가 최소 %n개 필요해요.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets faits sur %1</source>
        <translation>
            <numerusform>%1개 중 %n개 완료</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::TrendsCard</name>
    <message>
        <source>Tendances</source>
        <translation>트렌드</translation>
    </message>
</context>
<context>
    <name>pelko::share::ProjectChip</name>
    <message>
        <source>Choisi</source>
        <translation>선택됨</translation>
    </message>
</context>
<context>
    <name>pelko::share::ProjectChips</name>
    <message>
        <source>Pour quel projet&#xa0;?</source>
        <translation>어느 프로젝트인가요?</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareCommandLine</name>
    <message>
        <source>Il manque le titre après --title.</source>
        <translation>--title 뒤에 제목이 없어요.</translation>
    </message>
    <message>
        <source>Option inconnue&#xa0;: %1</source>
        <translation>알 수 없는 옵션: %1</translation>
    </message>
    <message>
        <source>Utilisation&#xa0;: pelko-share [--title TITRE] LIEN|FICHIER|TEXTE…
Garde une page, un fichier ou un texte pour la prochaine fouille de pelko.
Un texte peut aussi arriver sur l’entrée standard&#xa0;: echo &quot;…&quot; | pelko-share

  --title TITRE   le titre de ce que tu partages
  -h, --help      affiche cette aide
</source>
        <translation>사용법: pelko-share [--title 제목] 링크|파일|텍스트…
pelko의 다음 탐색을 위해 페이지, 파일 또는 텍스트를 보관해요.
텍스트는 표준 입력으로도 받을 수 있어요: echo &quot;…&quot; | pelko-share

  --title 제목    공유하는 것의 제목
  -h, --help      이 도움말 보기
</translation>
    </message>
    <message>
        <source>%1 est un dossier&#xa0;: je ne partage que des liens, des fichiers et du texte.</source>
        <translation>%1은(는) 폴더예요. 링크, 파일, 텍스트만 공유할 수 있어요.</translation>
    </message>
    <message>
        <source>%1 n’est pas un fichier ordinaire&#xa0;: je ne le lis pas et ne le partage pas.</source>
        <translation>%1은(는) 일반 파일이 아니에요. 읽지도 공유하지도 않을게요.</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareModel</name>
    <message>
        <source>Je n’ai pas pu le transmettre à pelko. Ouvre pelko une fois, puis réessaie.</source>
        <translation>pelko에 전달하지 못했어요. pelko를 한 번 연 다음 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Ton disque est plein&#xa0;: je n’ai pas pu le garder pour pelko. Libère un peu de place, puis réessaie.</source>
        <translation>디스크가 가득 찼어요. pelko를 위해 보관하지 못했어요. 공간을 조금 비운 다음 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>C’est trop long pour pelko (plus de 8 Mo)&#xa0;: raccourcis ton pourquoi, puis réessaie.</source>
        <translation>pelko에는 너무 길어요(8MB 초과). 이유를 줄인 다음 다시 시도해 주세요.</translation>
    </message>
</context>
<context>
    <name>pelko::share::ShareSheet</name>
    <message>
        <source>pelko — À étudier à la prochaine fouille</source>
        <translation>pelko — 다음 탐색 때 살펴보기</translation>
    </message>
    <message>
        <source>À étudier à la prochaine fouille</source>
        <translation>다음 탐색 때 살펴보기</translation>
    </message>
    <message>
        <source>J’ai aussi le texte de la page, tel que tu le vois.</source>
        <translation>보이는 그대로 페이지 텍스트도 있어요.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Dépose ici un lien, un fichier ou un texte.</source>
        <translation>여기에 링크, 파일 또는 텍스트를 놓아 주세요.</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)&#xa0;: ce que tu veux en tirer</source>
        <translation>왜요? (선택): 여기서 얻고 싶은 것</translation>
    </message>
</context>
<context>
    <name>pelko::share::StandardInput</name>
    <message>
        <source>Le texte reçu sur l’entrée standard dépasse %1 Mo&#xa0;: je ne le partage pas.</source>
        <translation>표준 입력으로 받은 텍스트가 %1MB를 넘어요. 공유하지 않을게요.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::NextSearchPanel</name>
    <message>
        <source>Prochaine fouille</source>
        <translation>다음 탐색</translation>
    </message>
    <message>
        <source>Changer les jours et l’heure</source>
        <translation>요일과 시간 바꾸기</translation>
    </message>
    <message>
        <source>Ce que je fouille</source>
        <translation>내가 찾는 것</translation>
    </message>
    <message>
        <source>Ton territoire ›</source>
        <translation>나의 영역 ›</translation>
    </message>
    <message>
        <source>Tout étudier maintenant</source>
        <translation>모두 지금 살펴보기</translation>
    </message>
    <message>
        <source>Colle un lien ou tape une idée…</source>
        <translation>링크를 붙여 넣거나 아이디어를 입력…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Rien en attente.</source>
        <translation>기다리는 것 없음.</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>FOUILLE EN COURS</source>
        <translation>탐색 중</translation>
    </message>
    <message>
        <source>PROCHAINE FOUILLE</source>
        <translation>다음 탐색</translation>
    </message>
    <message>
        <source>En cours…</source>
        <translation>진행 중…</translation>
    </message>
    <message>
        <source>Fouiller maintenant</source>
        <translation>지금 탐색</translation>
    </message>
    <message>
        <source>Ce que tu m’as confié · %1</source>
        <translation>맡긴 것 · %1</translation>
    </message>
    <message>
        <source>Tes apps</source>
        <translation>나의 앱</translation>
    </message>
    <message>
        <source>Choisir les apps et les outils dont je tiens compte</source>
        <translation>고려할 앱과 도구 선택</translation>
    </message>
    <message>
        <source>Rayon</source>
        <translation>반경</translation>
    </message>
    <message>
        <source>clique pour écarter</source>
        <translation>클릭해서 제외</translation>
    </message>
    <message numerus="yes">
        <source>%n dépendances</source>
        <translation>
            <numerusform>의존성 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Un lien, un fichier ou une idée à creuser&#xa0;: ajoute-le ici, avec &lt;b&gt;%1&lt;/b&gt; ou depuis l’icône de pelko. Je l’étudierai à cette fouille.</source>
        <translation>파 보고 싶은 링크, 파일, 아이디어: &lt;b&gt;%1&lt;/b&gt; 또는 pelko 아이콘으로 여기에 추가하세요. 이번 탐색 때 살펴볼게요.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::PendingRow</name>
    <message>
        <source>Étudier</source>
        <translation>살펴보기</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>L’étudier maintenant, sans attendre la fouille</source>
        <translation>탐색을 기다리지 않고 지금 살펴보기</translation>
    </message>
    <message>
        <source>Sans projet</source>
        <translation>프로젝트 없음</translation>
    </message>
    <message>
        <source>+ Ajouter un pourquoi</source>
        <translation>+ 이유 추가</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? ce que tu veux en tirer</source>
        <translation>왜요? 여기서 얻고 싶은 것</translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::ScheduleEditor</name>
    <message>
        <source>Passages du pelko</source>
        <translation>pelko의 방문</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Heure de la fouille</source>
        <translation>탐색 시간</translation>
    </message>
</context>
<context>
    <name>pelko::ui::capture::MenuBarPanel</name>
    <message>
        <source>  Ajouter un sujet</source>
        <translation>  주제 추가</translation>
    </message>
    <message>
        <source>Ouvrir pelko</source>
        <translation>pelko 열기</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Un lien vient d’être copié</source>
        <translation>방금 링크가 복사됐어요</translation>
    </message>
    <message>
        <source>pelko ne le lit que si tu le colles</source>
        <translation>붙여 넣을 때만 pelko가 읽어요</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>붙여 넣기</translation>
    </message>
    <message>
        <source>Colle, glisse ou tape une idée…</source>
        <translation>붙여 넣거나, 끌어다 놓거나, 아이디어를 입력…</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Je l’étudie à la prochaine fouille.</source>
        <translation>다음 탐색 때 살펴볼게요.</translation>
    </message>
    <message>
        <source>Étudier maintenant</source>
        <translation>지금 살펴보기</translation>
    </message>
    <message>
        <source>Aucun projet</source>
        <translation>프로젝트 없음</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)&#xa0;: ce que tu veux en tirer</source>
        <translation>왜요? (선택): 여기서 얻고 싶은 것</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;?</source>
        <translation>왜요?</translation>
    </message>
    <message>
        <source>Ajouté&#xa0;: %1</source>
        <translation>추가됨: %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AddToolPopover</name>
    <message>
        <source>Un outil que tu utilises</source>
        <translation>사용하는 도구</translation>
    </message>
    <message>
        <source>Canva, Notion, Miro…</source>
        <translation>Canva, Notion, Miro…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Même s’il n’est pas installé&#xa0;: un site, une app web…</source>
        <translation>설치하지 않았어도 돼요: 사이트, 웹 앱…</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AgentSetupTile</name>
    <message>
        <source>Installer</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Autoriser pelko</source>
        <translation>pelko 허용</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Rouvrir la page</source>
        <translation>페이지 다시 열기</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Copier les commandes</source>
        <translation>명령어 복사</translation>
    </message>
    <message>
        <source>En attente…</source>
        <translation>기다리는 중…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>로그인됨</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::AppsGrid</name>
    <message>
        <source>Tes apps et outils</source>
        <translation>나의 앱과 도구</translation>
    </message>
    <message>
        <source>Le retirer</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Ajouter un outil</source>
        <translation>도구 추가</translation>
    </message>
    <message>
        <source>Le reprendre</source>
        <translation>다시 넣기</translation>
    </message>
    <message>
        <source>L’écarter</source>
        <translation>제외</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefPending</name>
    <message>
        <source>Je n’ai pas pu écrire la fiche.</source>
        <translation>노트를 쓰지 못했어요.</translation>
    </message>
    <message>
        <source>Les sources n’ont pas répondu, ou ton IA non plus.</source>
        <translation>출처도 AI도 응답하지 않았어요.</translation>
    </message>
    <message>
        <source>J’écris la fiche de lecture…</source>
        <translation>읽기 노트를 쓰고 있어요…</translation>
    </message>
    <message>
        <source>Je relis les sources · environ une minute</source>
        <translation>출처를 다시 읽는 중 · 약 1분</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefReading</name>
    <message>
        <source>SUR CETTE FICHE</source>
        <translation>이 노트의 내용</translation>
    </message>
    <message>
        <source>%1 de lecture</source>
        <translation>읽는 데 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sources relues</source>
        <translation>
            <numerusform>출처 %n개 확인</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefView</name>
    <message>
        <source>L’essentiel</source>
        <translation>핵심</translation>
    </message>
    <message>
        <source>Le détail</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>Pour %1</source>
        <translation>%1에게</translation>
    </message>
    <message>
        <source>Pour toi</source>
        <translation>나에게</translation>
    </message>
    <message>
        <source>Ce qui reste flou</source>
        <translation>아직 분명하지 않은 것</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>출처</translation>
    </message>
    <message>
        <source>Fiche de lecture · %1</source>
        <translation>읽기 노트 · %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sources relues</source>
        <translation>
            <numerusform>출처 %n개 확인</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CorrectionEditor</name>
    <message>
        <source>TA NOTE</source>
        <translation>나의 점수</translation>
    </message>
    <message>
        <source>Ou dis-le avec tes mots…</source>
        <translation>또는 내 말로…</translation>
    </message>
    <message>
        <source>Retirer ma note</source>
        <translation>내 점수 삭제</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Combien ça vaut pour toi&#xa0;?</source>
        <translation>나에게 얼마나 가치가 있나요?</translation>
    </message>
    <message>
        <source>Le pelko a mis %1. Ta note ne change rien à ce sujet-ci&#xa0;: elle lui apprend à mieux noter les prochains.</source>
        <translation>pelko는 %1점을 줬어요. 내 점수는 이 주제를 바꾸지 않아요. 다음 주제를 더 잘 평가하도록 가르쳐 줘요.</translation>
    </message>
    <message>
        <source>Pourquoi&#xa0;? (facultatif)</source>
        <translation>왜요? (선택)</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::CriteriaRow</name>
    <message>
        <source>Pourquoi cette note</source>
        <translation>이 점수를 준 이유</translation>
    </message>
    <message>
        <source>Impact</source>
        <translation>영향</translation>
    </message>
    <message>
        <source>Utilisable</source>
        <translation>활용도</translation>
    </message>
    <message>
        <source>Nouveauté</source>
        <translation>새로움</translation>
    </message>
    <message>
        <source>Fiabilité</source>
        <translation>신뢰도</translation>
    </message>
    <message>
        <source>Donne ta propre note&#xa0;: le pelko en tient compte aux prochaines fouilles</source>
        <translation>직접 점수를 주세요. pelko가 다음 탐색부터 반영해요</translation>
    </message>
    <message>
        <source>Ta note&#xa0;: %1</source>
        <translation>나의 점수: %1</translation>
    </message>
    <message>
        <source>Pas d’accord&#xa0;?</source>
        <translation>동의하지 않나요?</translation>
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
        <translation>복사됨 · %1로 붙여 넣으세요</translation>
    </message>
    <message>
        <source>Approfondir avec Claude</source>
        <translation>Claude로 깊이 보기</translation>
    </message>
    <message>
        <source>Approfondir avec ChatGPT</source>
        <translation>ChatGPT로 깊이 보기</translation>
    </message>
    <message>
        <source>Lancer dans Claude Code</source>
        <translation>Claude Code에서 시작</translation>
    </message>
    <message>
        <source>Lancer dans Codex</source>
        <translation>Codex에서 시작</translation>
    </message>
    <message>
        <source>Ouvre le terminal dans le dossier du projet.</source>
        <translation>프로젝트 폴더에서 터미널을 열어요.</translation>
    </message>
    <message>
        <source>le terminal ne répond pas.</source>
        <translation>터미널이 응답하지 않아요.</translation>
    </message>
    <message>
        <source>ce dossier est fermé dans ton territoire.</source>
        <translation>이 폴더는 나의 영역에서 닫혀 있어요.</translation>
    </message>
    <message>
        <source>le terminal choisi est introuvable.</source>
        <translation>선택한 터미널을 찾을 수 없어요.</translation>
    </message>
    <message>
        <source>Lancement impossible</source>
        <translation>시작할 수 없음</translation>
    </message>
    <message>
        <source>Aucun navigateur ne s’est ouvert</source>
        <translation>브라우저가 열리지 않았습니다</translation>
    </message>
    <message>
        <source>Le sujet est copié. Ouvre %1 dans ton navigateur, puis colle-le avec %2.</source>
        <translation>주제를 복사했습니다. 브라우저에서 %1을(를) 열고 %2로 붙여 넣으세요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Copie le sujet et ouvre une conversation&#xa0;: colle-le, rien ne part sans toi.</source>
        <translation>주제를 복사하고 대화를 열어요. 붙여 넣으세요. 직접 하지 않으면 아무것도 나가지 않아요.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::KeyedButton</name>
    <message>
        <source>Touche %1</source>
        <translation>%1 키</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::ScoreChip</name>
    <message>
        <source>La note du pelko</source>
        <translation>pelko의 점수</translation>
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
        <translation>내 네트워크에 있음(집, 사무실)</translation>
    </message>
    <message>
        <source>· sur ton réseau</source>
        <translation>· 네 네트워크에 있어요</translation>
    </message>
    <message>
        <source>Retirer %1</source>
        <translation>%1 삭제</translation>
    </message>
    <message>
        <source>je regarde…</source>
        <translation>보는 중…</translation>
    </message>
    <message>
        <source>· je lis ses nouveautés</source>
        <translation>· 새 소식을 읽어요</translation>
    </message>
    <message>
        <source>· je cherche dedans</source>
        <translation>· 안에서 찾아요</translation>
    </message>
    <message>
        <source>· injoignable, je réessaie à la prochaine fouille</source>
        <translation>· 연결이 안 돼요. 다음 탐색 때 다시 해 볼게요</translation>
    </message>
    <message>
        <source>· je regarde à la prochaine fouille</source>
        <translation>· 다음 탐색 때 볼게요</translation>
    </message>
    <message>
        <source>Je n’ai pas pu joindre ce site pour trouver ses nouveautés&#xa0;: je réessaie à la prochaine fouille.</source>
        <translation>새 소식을 찾으려고 이 사이트에 연결해 봤지만 안 됐어요. 다음 탐색 때 다시 해 볼게요.</translation>
    </message>
    <message>
        <source>Ce site publie ses nouveautés&#xa0;: je les lis toutes à chaque fouille, sans passer par ton IA.</source>
        <translation>이 사이트는 새 소식을 발행해요. 탐색할 때마다 AI를 거치지 않고 모두 읽어요.</translation>
    </message>
    <message>
        <source>Ce site ne publie pas ses nouveautés&#xa0;: ton IA cherche dedans en premier.</source>
        <translation>이 사이트는 새 소식을 발행하지 않아요. AI가 먼저 안에서 찾아요.</translation>
    </message>
    <message>
        <source>Sur ton réseau&#xa0;: je le lis même s’il n’est pas sur internet.</source>
        <translation>네 네트워크에 있어요: 인터넷에 없어도 읽을게요.</translation>
    </message>
    <message>
        <source>Il est chez toi ou au bureau&#xa0;? Dis-le-moi d’un clic droit&#xa0;: «&#xa0;Sur mon réseau&#xa0;».</source>
        <translation>집이나 사무실에 있나요? 오른쪽 클릭으로 알려줘요: “내 네트워크에 있음”.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TopicHeader</name>
    <message>
        <source>Titre et description seulement</source>
        <translation>제목과 설명만</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TopicInspector</name>
    <message>
        <source>Pourquoi pour toi</source>
        <translation>나와 관련 있는 이유</translation>
    </message>
    <message>
        <source>Premier pas</source>
        <translation>첫걸음</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TriageCard</name>
    <message>
        <source>Pourquoi pour toi</source>
        <translation>나와 관련 있는 이유</translation>
    </message>
    <message>
        <source>Premier pas</source>
        <translation>첫걸음</translation>
    </message>
    <message>
        <source>En détail</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>Ce que ça change</source>
        <translation>달라지는 점</translation>
    </message>
    <message>
        <source>Effort et risques</source>
        <translation>노력과 위험</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>출처</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TriageHint</name>
    <message>
        <source>Annuler</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Premier tri</source>
        <translation>첫 분류</translation>
    </message>
    <message>
        <source>Noté&#xa0;: </source>
        <translation>기록했어요: </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TrustLine</name>
    <message>
        <source>J’envoie à %1 seulement ça&#xa0;: le fichier de dépendances de chaque projet, le nom de tes apps, tes sujets, tes sites et tes notes. Rien d’autre de ton ordi.</source>
        <translation>%1에는 이것만 보내요: 각 프로젝트의 의존성 파일, 앱 이름, 주제, 사이트, 메모. 컴퓨터의 다른 건 보내지 않아요.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::TrustedSitesRow</name>
    <message>
        <source>Tes sites de référence</source>
        <translation>나의 참고 사이트</translation>
    </message>
    <message>
        <source>Je les regarde en premier à chaque fouille, puis j’élargis au reste du web.</source>
        <translation>탐색할 때마다 먼저 살펴보고, 그다음 웹 전체로 넓혀요.</translation>
    </message>
    <message>
        <source>Un site que tu lis souvent…</source>
        <translation>자주 읽는 사이트…</translation>
    </message>
    <message>
        <source>Un site que tu lis souvent</source>
        <translation>자주 읽는 사이트</translation>
    </message>
    <message>
        <source>Ce site est déjà dans ta liste</source>
        <translation>이 사이트는 이미 목록에 있어요</translation>
    </message>
    <message>
        <source>%1 ajouté&#xa0;: %2</source>
        <translation>%1 추가됨: %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::feedback::FeedbackForm</name>
    <message>
        <source>Retirer l’image</source>
        <translation>이미지 삭제</translation>
    </message>
    <message>
        <source>Envoyer un retour</source>
        <translation>피드백 보내기</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Sujet du retour</source>
        <translation>피드백 제목</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Capturer pelko</source>
        <translation>pelko 캡처</translation>
    </message>
    <message>
        <source>Ajouter des images…</source>
        <translation>이미지 추가…</translation>
    </message>
    <message>
        <source>Joindre la version de pelko, du système et l’IA utilisée</source>
        <translation>pelko와 시스템 버전, 사용하는 AI 첨부</translation>
    </message>
    <message>
        <source>Aucun sujet, aucun fichier.</source>
        <translation>제목 없음, 파일 없음.</translation>
    </message>
    <message>
        <source>Envoyer avec</source>
        <translation>보내는 방법</translation>
    </message>
    <message>
        <source>Messagerie</source>
        <translation>메일 앱</translation>
    </message>
    <message>
        <source>Préparer l’e-mail</source>
        <translation>이메일 준비</translation>
    </message>
    <message>
        <source>Joindre des images</source>
        <translation>이미지 첨부</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic *.avif)</source>
        <translation>이미지 (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic *.avif)</translation>
    </message>
    <message>
        <source>Joindre</source>
        <translation>첨부</translation>
    </message>
    <message>
        <source>Préparer l’e-mail (%1)</source>
        <translation>이메일 준비 (%1)</translation>
    </message>
    <message>
        <source>Ce qui marche, ce qui coince, ce qui manque&#xa0;: tout aide. Le message s’ouvre prêt, tu l’envoies toi-même.</source>
        <translation>잘되는 것, 막히는 것, 부족한 것: 다 도움이 돼요. 메시지가 준비된 채로 열리니 직접 보내면 돼요.</translation>
    </message>
    <message>
        <source>Ou glisse des images ici. «&#xa0;Capturer pelko&#xa0;» joint la fenêtre de pelko telle qu’elle était à l’ouverture de ce formulaire.</source>
        <translation>또는 여기에 이미지를 끌어다 놓으세요. ‘pelko 캡처’는 이 양식을 열었을 때의 pelko 창을 첨부해요.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::inbox::DecisionGhost</name>
    <message>
        <source>Gardé · Programme</source>
        <translation>남김 · 프로그램</translation>
    </message>
    <message>
        <source>Plus tard · Réserve</source>
        <translation>나중에 · 보관함</translation>
    </message>
    <message>
        <source>Écarté</source>
        <translation>제쳐 둠</translation>
    </message>
</context>
<context>
    <name>pelko::ui::inbox::TriageBar</name>
    <message>
        <source>Touche %1</source>
        <translation>%1 키</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::MainWindow</name>
    <message>
        <source>Période</source>
        <translation>기간</translation>
    </message>
    <message>
        <source>Ajouter un sujet</source>
        <translation>주제 추가</translation>
    </message>
    <message>
        <source>Ajouter un sujet (%1)</source>
        <translation>주제 추가 (%1)</translation>
    </message>
    <message>
        <source>Carte agrandie</source>
        <translation>카드를 확대했습니다</translation>
    </message>
    <message>
        <source>Carte réduite</source>
        <translation>카드를 축소했습니다</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::SearchField</name>
    <message>
        <source>Rechercher</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Effacer la recherche</source>
        <translation>검색 지우기</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::SearchResults</name>
    <message>
        <source>Résultats de la recherche</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>Ni dans la pile, ni au programme, ni en réserve, ni dans la bibliothèque.</source>
        <translation>더미에도, 프로그램에도, 보관함에도, 서재에도 없어요.</translation>
    </message>
    <message>
        <source>Effacer la recherche</source>
        <translation>검색 지우기</translation>
    </message>
    <message>
        <source>Aucun sujet pour «&#xa0;%1&#xa0;».</source>
        <translation>‘%1’에 대한 주제가 없어요.</translation>
    </message>
    <message>
        <source>Ajouter «&#xa0;%1&#xa0;» à fouiller</source>
        <translation>‘%1’ 탐색에 추가</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets trouvés</source>
        <translation>
            <numerusform>주제 %n개를 찾았습니다</numerusform>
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
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::Sidebar</name>
    <message>
        <source>Rubriques</source>
        <translation>섹션</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Réglages (%1)</source>
        <translation>설정 (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>분류할 주제 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets au programme</source>
        <translation>
            <numerusform>프로그램에 주제 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets en réserve</source>
        <translation>
            <numerusform>보관함에 주제 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets faits</source>
        <translation>
            <numerusform>완료한 주제 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::WeekRing</name>
    <message>
        <source>%1 % de la semaine</source>
        <translation>한 주의 %1 %</translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::WeekTile</name>
    <message>
        <source>Ta semaine</source>
        <translation>나의 한 주</translation>
    </message>
    <message>
        <source>Fouille en cours</source>
        <translation>탐색 중</translation>
    </message>
    <message>
        <source>Prochaine fouille</source>
        <translation>다음 탐색</translation>
    </message>
    <message>
        <source>Ta semaine&#xa0;: %1, %2</source>
        <translation>나의 한 주: %1, %2</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::ActionCapsule</name>
    <message>
        <source>Touche %1</source>
        <translation>%1 키</translation>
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
        <translation>%1 읽음</translation>
    </message>
    <message>
        <source>%1 prévues</source>
        <translation>%1 계획</translation>
    </message>
    <message>
        <source>%1 libres</source>
        <translation>%1 여유</translation>
    </message>
    <message>
        <source>sur %1</source>
        <translation>/ %1</translation>
    </message>
    <message numerus="yes">
        <source> · %n passent à la semaine prochaine</source>
        <translation>
            <numerusform> · %n개는 다음 주로</numerusform>
        </translation>
    </message>
    <message>
        <source>Budget de la semaine</source>
        <translation>이번 주 예산</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::ProgramTimeline</name>
    <message>
        <source>Fin du programme · %1 de marge</source>
        <translation>프로그램 끝 · 여유 %1</translation>
    </message>
    <message>
        <source>SEMAINE PROCHAINE</source>
        <translation>다음 주</translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::UrgentTag</name>
    <message>
        <source>URGENT</source>
        <translation>긴급</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::AppearancePane</name>
    <message>
        <source>Apparence</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>강조 색</translation>
    </message>
    <message>
        <source>La couleur des priorités et de l’action principale. Les galeries se recomposent pour ne jamais s’y confondre.</source>
        <translation>우선순위와 주요 동작의 색이에요. 갤러리는 이 색과 섞이지 않도록 다시 배치돼요.</translation>
    </message>
    <message>
        <source>Langue du système</source>
        <translation>시스템 언어</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Celle de l’interface et des résumés que j’écris. Les sujets gardent la langue de leur source.</source>
        <translation>인터페이스와 내가 쓰는 요약의 언어예요. 주제는 출처의 언어를 유지해요.</translation>
    </message>
    <message>
        <source>pelko doit redémarrer pour changer de langue.</source>
        <translation>언어를 바꾸려면 pelko를 다시 시작해야 해요.</translation>
    </message>
    <message>
        <source>Redémarrer</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>pelko n’a pas pu redémarrer. Quitte-le et rouvre-le pour changer de langue.</source>
        <translation>pelko를 다시 시작하지 못했어요. 언어를 바꾸려면 종료한 뒤 다시 열어 주세요.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::CapturePane</name>
    <message>
        <source>Rétablir</source>
        <translation>기본값으로</translation>
    </message>
    <message>
        <source>Ouvre la capture depuis n’importe quelle app. Change-le s’il entre en conflit avec une autre app.</source>
        <translation>어떤 앱에서든 수집을 열어요. 다른 앱과 겹치면 바꿔 주세요.</translation>
    </message>
    <message>
        <source>Raccourci de capture</source>
        <translation>수집 단축키</translation>
    </message>
    <message>
        <source>Lien copié</source>
        <translation>복사한 링크</translation>
    </message>
    <message>
        <source>Quand tu viens de copier un lien, la capture te le propose en tête. Pour la page ouverte dans ton navigateur, copie son adresse (Ctrl+L puis Ctrl+C) avant d’ouvrir la capture.</source>
        <translation>방금 링크를 복사했다면 수집 맨 위에 제안해요. 브라우저에 열린 페이지는 수집을 열기 전에 주소를 복사하세요(Ctrl+L 다음 Ctrl+C).</translation>
    </message>
    <message>
        <source>Indisponible sous Wayland&#xa0;: aucune app ne peut y écouter un raccourci sur tout le bureau. Ouvre la capture depuis l’icône de pelko.</source>
        <translation>Wayland에서는 쓸 수 없어요: 데스크톱 전체에서 단축키를 들을 수 있는 앱이 없어요. pelko 아이콘에서 수집을 열어 주세요.</translation>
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
        <translation>구독으로 대신 찾고 판정하는 AI예요. 보내는 내용은 달라지지 않아요.</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>터미널</translation>
    </message>
    <message>
        <source>Ouvrir pelko au démarrage de ton ordi</source>
        <translation>컴퓨터를 켤 때 pelko 열기</translation>
    </message>
    <message>
        <source>Il fouille à l’heure prévue sans que tu aies à l’ouvrir.</source>
        <translation>열지 않아도 정해진 시간에 탐색해요.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Envoyer un retour…</source>
        <translation>피드백 보내기…</translation>
    </message>
    <message>
        <source>Un problème, une idée</source>
        <translation>문제, 아이디어</translation>
    </message>
    <message>
        <source>Ton logiciel de messagerie s’ouvre avec le message prêt.</source>
        <translation>메일 앱이 메시지가 준비된 채로 열려요.</translation>
    </message>
    <message>
        <source>«&#xa0;Lancer dans %1&#xa0;» ouvre ce terminal dans le dossier du projet.</source>
        <translation>‘%1에서 시작’은 프로젝트 폴더에서 이 터미널을 열어요.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::NotificationsPane</name>
    <message>
        <source>Lundi</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Mardi</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Mercredi</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Jeudi</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Vendredi</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Samedi</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Dimanche</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>Autoriser</source>
        <translation>허용</translation>
    </message>
    <message>
        <source>Notifications de pelko</source>
        <translation>pelko 알림</translation>
    </message>
    <message>
        <source>À la fin d’une fouille</source>
        <translation>탐색이 끝나면</translation>
    </message>
    <message>
        <source>Rappel du programme</source>
        <translation>프로그램 알림</translation>
    </message>
    <message>
        <source>S’il reste des sujets au programme de la semaine.</source>
        <translation>이번 주 프로그램에 주제가 남아 있으면.</translation>
    </message>
    <message>
        <source>Jour du rappel</source>
        <translation>알림 요일</translation>
    </message>
    <message>
        <source>Heure du rappel</source>
        <translation>알림 시간</translation>
    </message>
    <message>
        <source>Quand</source>
        <translation>언제</translation>
    </message>
    <message>
        <source>Ton ordi laisse pelko te prévenir.</source>
        <translation>컴퓨터가 pelko의 알림을 허용했어요.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Une seule notification par fouille. Si un sujet urgent sort (faille ou casse qui touche un projet), elle commence par lui. «&#xa0;Seulement si urgent&#xa0;» ne te dérange que dans ce cas.</source>
        <translation>탐색마다 알림은 한 번뿐이에요. 긴급한 주제(프로젝트에 영향을 주는 취약점이나 호환성 깨짐)가 나오면 그것부터 알려요. ‘급할 때만’은 그럴 때만 방해해요.</translation>
    </message>
    <message>
        <source>Ton ordi attend ta réponse&#xa0;: sans elle, aucune notification ne s’affiche.</source>
        <translation>컴퓨터가 답을 기다리고 있어요. 답이 없으면 알림이 나타나지 않아요.</translation>
    </message>
    <message>
        <source>Refusées sur ton ordi&#xa0;: aucun service de notifications ne répond sur ton bureau.</source>
        <translation>컴퓨터에서 거부됨: 데스크톱에 응답하는 알림 서비스가 없어요.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::SettingsPanel</name>
    <message>
        <source>Réglages</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Fermer (%1)</source>
        <translation>닫기 (%1)</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::ShortcutRecorder</name>
    <message>
        <source>Tape ton raccourci…</source>
        <translation>단축키를 눌러 주세요…</translation>
    </message>
    <message>
        <source>%1 est déjà pris par une autre app&#xa0;: ton raccourci reste %2.</source>
        <translation>%1은(는) 이미 다른 앱이 쓰고 있어요. 단축키는 %2(으)로 유지돼요.</translation>
    </message>
    <message>
        <source>%1 n’existe pas sur ton clavier&#xa0;: ton raccourci reste %2.</source>
        <translation>%1은(는) 키보드에 없어요. 단축키는 %2(으)로 유지돼요.</translation>
    </message>
    <message>
        <source>Raccourci de capture&#xa0;: %1</source>
        <translation>수집 단축키: %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::WatchPane</name>
    <message>
        <source>Ton temps</source>
        <translation>나의 시간</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1시간</translation>
    </message>
    <message>
        <source>Temps de veille par semaine</source>
        <translation>주당 관찰 시간</translation>
    </message>
    <message>
        <source>10 h</source>
        <translation>10시간</translation>
    </message>
    <message>
        <source>Passages du pelko</source>
        <translation>pelko의 방문</translation>
    </message>
    <message>
        <source>Jours</source>
        <translation>요일</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Ce qu’il cherche</source>
        <translation>찾는 것</translation>
    </message>
    <message>
        <source>Ouvrir Ton territoire</source>
        <translation>나의 영역 열기</translation>
    </message>
    <message>
        <source>Projets, sujets, rayon de fouille</source>
        <translation>프로젝트, 주제, 탐색 반경</translation>
    </message>
    <message numerus="yes">
        <source>%n projets</source>
        <translation>
            <numerusform>프로젝트 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets suivis</source>
        <translation>
            <numerusform>따라가는 주제 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Fixe la taille du programme&#xa0;: ce qui dépasse passe à la semaine suivante.</source>
        <translation>프로그램 크기를 정해요. 넘치는 건 다음 주로 넘어가요.</translation>
    </message>
    <message>
        <source>Ton ordi doit être allumé&#xa0;; sinon je te propose la fouille au réveil.</source>
        <translation>컴퓨터가 켜져 있어야 해요. 꺼져 있으면 깨어날 때 탐색을 제안할게요.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::AccessCard</name>
    <message>
        <source>Ce qu’il a le droit de lire</source>
        <translation>읽어도 되는 것</translation>
    </message>
    <message>
        <source>Tout, sauf…</source>
        <translation>전부, 단…</translation>
    </message>
    <message>
        <source>Seulement…</source>
        <translation>이것만…</translation>
    </message>
    <message>
        <source>Rien de fermé pour l’instant.</source>
        <translation>아직 닫은 게 없어요.</translation>
    </message>
    <message>
        <source>+ Fermer un dossier ou un site</source>
        <translation>+ 폴더나 사이트 닫기</translation>
    </message>
    <message>
        <source>+ Ajouter un projet</source>
        <translation>+ 프로젝트 추가</translation>
    </message>
    <message numerus="yes">
        <source>et %n autres ›</source>
        <translation>
            <numerusform>외 %n개 ›</numerusform>
        </translation>
    </message>
    <message>
        <source>Il lit tout ce que tu lui ouvres, sauf&#xa0;:</source>
        <translation>열어 준 건 모두 읽어요. 단:</translation>
    </message>
    <message>
        <source>Tes projets. Il ne lit que les fichiers de dépendances de leurs dossiers&#xa0;; un projet sans dossier est fouillé d’après sa description.</source>
        <translation>나의 프로젝트. 폴더의 의존성 파일만 읽어요. 폴더가 없는 프로젝트는 설명으로 탐색해요.</translation>
    </message>
    <message>
        <source>Aucun dossier&#xa0;: la fouille reste générale.</source>
        <translation>폴더 없음: 탐색이 일반적으로 유지돼요.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::AccessRow</name>
    <message>
        <source>site</source>
        <translation>사이트</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ClosedPopover</name>
    <message>
        <source>Fermé au pelko</source>
        <translation>pelko에 닫힘</translation>
    </message>
    <message>
        <source>Un site ou un mot-clé d’adresse…</source>
        <translation>사이트 또는 주소 키워드…</translation>
    </message>
    <message>
        <source>Fermer un site ou un dossier</source>
        <translation>사이트나 폴더 닫기</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>폴더 선택…</translation>
    </message>
    <message>
        <source>Un dossier fermé n’est jamais lu, ni par la fouille ni par les pré-études. Ses sous-dossiers aussi. Un site fermé n’est jamais cité comme source.</source>
        <translation>닫힌 폴더는 탐색에서도 사전 조사에서도 절대 읽지 않아요. 하위 폴더도 마찬가지예요. 닫힌 사이트는 출처로 인용하지 않아요.</translation>
    </message>
    <message>
        <source>aucune exception</source>
        <translation>예외 없음</translation>
    </message>
    <message numerus="yes">
        <source>%n exceptions</source>
        <translation>
            <numerusform>예외 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainEditor</name>
    <message>
        <source>Retirer</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>+ Nouveau domaine</source>
        <translation>+ 새 분야</translation>
    </message>
    <message>
        <source>Nouveau domaine</source>
        <translation>새 분야</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainsCard</name>
    <message>
        <source>Tes domaines</source>
        <translation>나의 분야</translation>
    </message>
    <message>
        <source>Glisse un sommet pour régler son poids · clique un domaine pour le remplacer</source>
        <translation>꼭짓점을 끌어 비중 조절 · 분야를 클릭해 바꾸기</translation>
    </message>
    <message>
        <source>Pourquoi 6 au maximum&#xa0;? Au-delà, chaque domaine pèse trop peu et la fouille se dilue. Les autres restent ici, à un clic.</source>
        <translation>왜 최대 6개일까요? 그보다 많으면 분야 하나의 비중이 너무 작아져 탐색이 흐려져요. 나머지는 여기 남아 있어서 클릭 한 번이면 돼요.</translation>
    </message>
    <message>
        <source>Pourquoi 6 au maximum&#xa0;?</source>
        <translation>왜 최대 6개일까요?</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::DomainsModel</name>
    <message>
        <source>Agents IA</source>
        <translation>AI 에이전트</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Swift et SwiftUI</source>
        <translation>Swift와 SwiftUI</translation>
    </message>
    <message>
        <source>Design produit</source>
        <translation>프로덕트 디자인</translation>
    </message>
    <message>
        <source>Design systems</source>
        <translation>디자인 시스템</translation>
    </message>
    <message>
        <source>Web front</source>
        <translation>웹 프런트엔드</translation>
    </message>
    <message>
        <source>Web perf</source>
        <translation>웹 성능</translation>
    </message>
    <message>
        <source>Sécurité mobile</source>
        <translation>모바일 보안</translation>
    </message>
    <message>
        <source>Data viz</source>
        <translation>데이터 시각화</translation>
    </message>
    <message>
        <source>DevOps et CI</source>
        <translation>DevOps와 CI</translation>
    </message>
    <message>
        <source>3D et Blender</source>
        <translation>3D와 Blender</translation>
    </message>
    <message>
        <source>Expo et React Native</source>
        <translation>Expo와 React Native</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Rust</source>
        <translation>Rust</translation>
    </message>
    <message>
        <source>%1 sur %2 · le poids de chacun dans la fouille</source>
        <translation>%2 중 %1 · 탐색에서 각각의 비중</translation>
    </message>
    <message>
        <source>Ajouter un domaine</source>
        <translation>분야 추가</translation>
    </message>
    <message>
        <source>Remplacer «&#xa0;%1&#xa0;» par</source>
        <translation>‘%1’ 바꾸기:</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::InterestRadar</name>
    <message>
        <source>+ Ajouter</source>
        <translation>+ 추가</translation>
    </message>
    <message>
        <source>Tes domaines</source>
        <translation>나의 분야</translation>
    </message>
    <message>
        <source>%1, poids %2</source>
        <translation>%1, 비중 %2</translation>
    </message>
    <message>
        <source>Ajouter un domaine, place %1 sur %2</source>
        <translation>분야 추가 (%2칸 중 %1번째)</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ProjectEditor</name>
    <message>
        <source>Nom</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Kovalo, ma chaîne YouTube, mon PEA…</source>
        <translation>Kovalo, 내 YouTube 채널, 내 투자 계좌…</translation>
    </message>
    <message>
        <source>Ce que c’est, en une phrase</source>
        <translation>한 문장으로 설명하면</translation>
    </message>
    <message>
        <source>Une appli de budget pour les familles, en Kotlin et Compose.</source>
        <translation>Kotlin과 Compose로 만든 가족용 가계부 앱.</translation>
    </message>
    <message>
        <source>Il s’en sert pour juger ce qui compte pour ce projet, et pour fouiller s’il n’a pas de dossier.</source>
        <translation>이 프로젝트에 중요한 걸 판정하고, 폴더가 없으면 탐색하는 데 써요.</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Facultatif. Il n’y lira que le fichier de dépendances.</source>
        <translation>선택 사항. 의존성 파일만 읽어요.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>NOUVEAU PROJET</source>
        <translation>새 프로젝트</translation>
    </message>
    <message>
        <source>PROJET</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>Ce que tu suis</source>
        <translation>따라가는 것</translation>
    </message>
    <message>
        <source>Le dossier du projet. Je lis seulement son fichier de dépendances.</source>
        <translation>프로젝트 폴더. 의존성 파일만 읽어요.</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Du code, une chaîne, un tableur, un lancement&#xa0;: le pelko fouille pour lui et juge ce qui le fait avancer.</source>
        <translation>코드, 채널, 스프레드시트, 출시: pelko가 이를 위해 찾고, 앞으로 나아가게 하는 걸 판정해요.</translation>
    </message>
    <message>
        <source>Ce nom est déjà celui d’un de tes projets&#xa0;: ouvre-le dans la liste pour le modifier.</source>
        <translation>이 이름은 이미 프로젝트에 있어요. 바꾸려면 목록에서 여세요.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ProjectList</name>
    <message>
        <source>Tes projets</source>
        <translation>나의 프로젝트</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::RadiusCard</name>
    <message>
        <source>Jusqu’où il fouille</source>
        <translation>얼마나 멀리 찾을지</translation>
    </message>
    <message>
        <source>sur ta stack</source>
        <translation>나의 스택</translation>
    </message>
    <message>
        <source>sur des outils voisins</source>
        <translation>이웃 도구</translation>
    </message>
    <message>
        <source>des découvertes</source>
        <translation>새로운 발견</translation>
    </message>
    <message>
        <source>Sur 10 sujets d’une fouille&#xa0;:</source>
        <translation>한 번의 탐색에서 주제 10개 중:</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::RadiusTarget</name>
    <message>
        <source>Rayon de fouille</source>
        <translation>탐색 반경</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%2 중 %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesCard</name>
    <message>
        <source>Ses réflexes</source>
        <translation>반사 신경</translation>
    </message>
    <message>
        <source>appris tout seul · coupe ceux qui se trompent</source>
        <translation>스스로 배움 · 틀린 건 꺼 주세요</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesModel</name>
    <message>
        <source>Voir ›</source>
        <translation>보기 ›</translation>
    </message>
    <message>
        <source>Les mises à jour de ta stack passent avant les nouveautés.</source>
        <translation>스택 업데이트가 새 소식보다 먼저예요.</translation>
    </message>
    <message>
        <source>si tu gardes souvent les sujets de tes dépendances</source>
        <translation>의존성 관련 주제를 자주 남긴다면</translation>
    </message>
    <message>
        <source>Les blogs d’éditeurs plutôt que les agrégateurs.</source>
        <translation>애그리게이터보다 제작사 블로그.</translation>
    </message>
    <message>
        <source>si tu ouvres surtout les sources officielles</source>
        <translation>주로 공식 출처를 연다면</translation>
    </message>
    <message>
        <source>Les outils de pur confort sont écartés.</source>
        <translation>편의만을 위한 도구는 제쳐 둬요.</translation>
    </message>
    <message>
        <source>Les tutoriels pour débutants.</source>
        <translation>초보자용 튜토리얼.</translation>
    </message>
    <message>
        <source>si tu les écartes comme déjà connus</source>
        <translation>이미 알아서 제쳐 둔다면</translation>
    </message>
    <message>
        <source>→ réserve</source>
        <translation>→ 보관함</translation>
    </message>
    <message>
        <source>Les sujets longs attendent un créneau libre.</source>
        <translation>긴 주제는 빈 시간을 기다려요.</translation>
    </message>
    <message>
        <source>si tu reportes souvent ce qui prend plus d’une heure</source>
        <translation>1시간 넘게 걸리는 걸 자주 미룬다면</translation>
    </message>
    <message>
        <source>par exemple</source>
        <translation>예를 들어</translation>
    </message>
    <message numerus="yes">
        <source>Voir les %n ›</source>
        <translation>
            <numerusform>%n개 모두 보기 ›</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n appris tout seul de tes choix</source>
        <translation>
            <numerusform>선택에서 스스로 배운 것 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n actifs</source>
        <translation>
            <numerusform>%n개 켜짐</numerusform>
        </translation>
    </message>
    <message>
        <source>Rien de net pour l’instant&#xa0;: tes choix ne dessinent pas encore de règle.</source>
        <translation>아직 뚜렷한 건 없어요. 선택에서 아직 규칙이 보이지 않아요.</translation>
    </message>
    <message numerus="yes">
        <source>J’apprends de tes tris&#xa0;: %n décisions sur %1. Ils ressembleront à ça&#xa0;:</source>
        <translation>
            <numerusform>분류에서 배우고 있어요: %1개 중 %n개 결정. 이런 모습이 될 거예요:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>J’apprends de tes tris&#xa0;: %n décisions sur %1.</source>
        <translation>
            <numerusform>분류에서 배우고 있어요: %1개 중 %n개 결정.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rien d’appris pour l’instant&#xa0;: il me faut %n décisions de tri, tu en es à %1. Je repère ensuite ce que tu gardes, écartes ou reportes, et j’ajuste mes notes. Chaque réflexe arrivera avec ses chiffres, et tu pourras couper ceux qui se trompent. Par exemple&#xa0;:</source>
        <translation>
            <numerusform>아직 배운 게 없어요. 분류 결정이 %n개 필요한데 지금 %1개예요. 그다음 남기고, 제쳐 두고, 미루는 걸 파악해서 점수를 조정할게요. 반사 신경마다 수치가 함께 오고, 틀린 건 끌 수 있어요. 예를 들면:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Je repars de zéro&#xa0;: les %n réflexes appris disparaissent et je réapprends à partir de tes prochains tris. On ne peut pas revenir en arrière.</source>
        <translation>
            <numerusform>처음부터 다시 시작해요. 배운 반사 신경 %n개가 사라지고, 다음 분류부터 다시 배워요. 되돌릴 수 없어요.</numerusform>
        </translation>
    </message>
    <message>
        <source>si tu les marques souvent «&#xa0;Pas pour moi&#xa0;»</source>
        <translation>자주 ‘나랑 안 맞음’으로 표시한다면</translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesSheet</name>
    <message>
        <source>Ses réflexes</source>
        <translation>반사 신경</translation>
    </message>
    <message>
        <source>Filtrer les réflexes</source>
        <translation>반사 신경 필터</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Actifs</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Coupés</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Tout oublier…</source>
        <translation>모두 잊기…</translation>
    </message>
    <message>
        <source>Un réflexe coupé n’est plus appliqué, mais reste appris.</source>
        <translation>끈 반사 신경은 더 이상 적용되지 않지만, 배운 건 남아요.</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Tout oublier</source>
        <translation>모두 잊기</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Tout oublier&#xa0;?</source>
        <translation>모두 잊을까요?</translation>
    </message>
    <message>
        <source>Réflexes montrés</source>
        <translation>표시할 반사</translation>
    </message>
</context>
<context>
    <name>pelko::ui::updates::UpdateCard</name>
    <message>
        <source>Installation…</source>
        <translation>설치 중…</translation>
    </message>
    <message>
        <source>Une nouvelle version est prête.</source>
        <translation>새 버전이 준비됐어요.</translation>
    </message>
    <message>
        <source>Tu peux continuer, je m’en occupe.</source>
        <translation>계속해도 돼요. 제가 처리할게요.</translation>
    </message>
    <message>
        <source>Prête, pelko se relance en 3 secondes.</source>
        <translation>준비됐어요. pelko가 3초 후 다시 시작해요.</translation>
    </message>
    <message>
        <source>Téléchargement…</source>
        <translation>내려받는 중…</translation>
    </message>
    <message>
        <source>Téléchargement… %1 %</source>
        <translation>내려받는 중… %1 %</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Nouveautés</source>
        <translation>새 기능</translation>
    </message>
    <message>
        <source>Elle s’installera quand tu quitteras pelko.</source>
        <translation>pelko를 끝낼 때 설치돼요.</translation>
    </message>
    <message>
        <source>Relancer</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Ouvre la page de téléchargement dans ton navigateur.</source>
        <translation>브라우저에서 다운로드 페이지를 열어요.</translation>
    </message>
</context>
<context>
    <name>pelko::ui::updates::UpdateNotesSheet</name>
    <message>
        <source>Quoi de neuf</source>
        <translation>새로운 점</translation>
    </message>
    <message>
        <source>Installer les prochaines toute seule</source>
        <translation>다음부터 알아서 설치</translation>
    </message>
    <message>
        <source>Passer cette version</source>
        <translation>이 버전 건너뛰기</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Installer et relancer</source>
        <translation>설치하고 다시 시작</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Ouvre la page de téléchargement dans ton navigateur.</source>
        <translation>브라우저에서 다운로드 페이지를 열어요.</translation>
    </message>
    <message>
        <source>tu as la %1</source>
        <translation>지금은 %1</translation>
    </message>
</context>
<context>
    <name>pelko::ui::updates::UpdatePrompts</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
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
        <translation>%1에서 열었습니다</translation>
    </message>
</context>
</TS>
