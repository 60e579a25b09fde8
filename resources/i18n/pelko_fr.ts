<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="fr">
<context>
    <name>Calibration</name>
    <message numerus="yes">
        <source>tu as gardé ses %n sujets</source>
        <translation>
            <numerusform>tu as gardé son sujet</numerusform>
            <numerusform>tu as gardé ses %n sujets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tu as écarté ou reporté ses %n sujets</source>
        <translation>
            <numerusform>tu as écarté ou reporté son sujet</numerusform>
            <numerusform>tu as écarté ou reporté ses %n sujets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets d’une heure ou plus mis de côté</source>
        <translation>
            <numerusform>%n sujet d’une heure ou plus mis de côté</numerusform>
            <numerusform>%n sujets d’une heure ou plus mis de côté</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message numerus="yes">
        <source>%n gardés,</source>
        <translation>
            <numerusform>%n gardé,</numerusform>
            <numerusform>%n gardés,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pour plus tard,</source>
        <translation>
            <numerusform>%n pour plus tard,</numerusform>
            <numerusform>%n pour plus tard,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n écartés.</source>
        <translation>
            <numerusform>%n écarté.</numerusform>
            <numerusform>%n écartés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets triés&#xa0;:</source>
        <translation>
            <numerusform>%n sujet trié&#xa0;:</numerusform>
            <numerusform>%n sujets triés&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message numerus="yes">
        <source>dans %n jours</source>
        <translation>
            <numerusform>dans %n jour</numerusform>
            <numerusform>dans %n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Insights</name>
    <message numerus="yes">
        <source>+%n pts</source>
        <translation>
            <numerusform>+%n pt</numerusform>
            <numerusform>+%n pts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PanelStatus</name>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n sujet à trier</numerusform>
            <numerusform>%n sujets à trier</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PelkoWidget</name>
    <message numerus="yes">
        <source>sujets faits</source>
        <translation>
            <numerusform>sujet fait</numerusform>
            <numerusform>sujets faits</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectEditor</name>
    <message numerus="yes">
        <source>%n dépendances · envoyé à chaque fouille</source>
        <translation>
            <numerusform>%n dépendance · envoyé à chaque fouille</numerusform>
            <numerusform>%n dépendances · envoyé à chaque fouille</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reflex</name>
    <message numerus="yes">
        <source>%n sujets d’une heure ou plus remis à plus tard sur %1</source>
        <translation>
            <numerusform>%n sujet d’une heure ou plus remis à plus tard sur %1</numerusform>
            <numerusform>%n sujets d’une heure ou plus remis à plus tard sur %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets écartés sur %1</source>
        <translation>
            <numerusform>%n sujet écarté sur %1</numerusform>
            <numerusform>%n sujets écartés sur %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n corrections, +%1 en moyenne</source>
        <translation>
            <numerusform>%n correction, +%1 en moyenne</numerusform>
            <numerusform>%n corrections, +%1 en moyenne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n corrections, −%1 en moyenne</source>
        <translation>
            <numerusform>%n correction, −%1 en moyenne</numerusform>
            <numerusform>%n corrections, −%1 en moyenne</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>%n adoptés sur %1</source>
        <translation>
            <numerusform>%n adopté sur %1</numerusform>
            <numerusform>%n adoptés sur %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SectionHeader</name>
    <message numerus="yes">
        <source>%n sujets au programme</source>
        <translation>
            <numerusform>%n sujet au programme</numerusform>
            <numerusform>%n sujets au programme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets</source>
        <translation>
            <numerusform>%n sujet</numerusform>
            <numerusform>%n sujets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n sujet à trier</numerusform>
            <numerusform>%n sujets à trier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n adoptés sur %1</source>
        <translation>
            <numerusform>%n adopté sur %1</numerusform>
            <numerusform>%n adoptés sur %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::app::Notifier</name>
    <message numerus="yes">
        <source>et %n autres sujets à trier</source>
        <translation>
            <numerusform>et %n autre sujet à trier</numerusform>
            <numerusform>et %n autres sujets à trier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n sujet à trier</numerusform>
            <numerusform>%n sujets à trier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets t’attendent encore. Un créneau avant le week-end&#xa0;?</source>
        <translation>
            <numerusform>%n sujet t’attend encore. Un créneau avant le week-end&#xa0;?</numerusform>
            <numerusform>%n sujets t’attendent encore. Un créneau avant le week-end&#xa0;?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::GroundStep</name>
    <message numerus="yes">
        <source>%n dépendances suivies</source>
        <translation>
            <numerusform>%n dépendance suivie</numerusform>
            <numerusform>%n dépendances suivies</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::onboarding::ReadyStep</name>
    <message numerus="yes">
        <source>Voir les %n sujets</source>
        <translation>
            <numerusform>Voir le sujet</numerusform>
            <numerusform>Voir les %n sujets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets t’attendent dans À trier. Tu les tries au clavier&#xa0;: G, L, X.</source>
        <translation>
            <numerusform>%n sujet t’attend dans À trier. Tu le tries au clavier&#xa0;: G, L, X.</numerusform>
            <numerusform>%n sujets t’attendent dans À trier. Tu les tries au clavier&#xa0;: G, L, X.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::AccuracyCard</name>
    <message numerus="yes">
        <source>d’écart avec tes notes, sur %n sujets</source>
        <translation>
            <numerusform>d’écart avec tes notes, sur %n sujet</numerusform>
            <numerusform>d’écart avec tes notes, sur %n sujets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::RegularityCard</name>
    <message numerus="yes">
        <source>%n semaines</source>
        <translation>
            <numerusform>%n semaine</numerusform>
            <numerusform>%n semaines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::report::ReportPending</name>
    <message numerus="yes">
        <source>Il me faut au moins %n sujets faits pour te dire quelque chose de juste.</source>
        <translation>
            <numerusform>Il me faut au moins %n sujet fait pour te dire quelque chose de juste.</numerusform>
            <numerusform>Il me faut au moins %n sujets faits pour te dire quelque chose de juste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets faits sur %1</source>
        <translation>
            <numerusform>%n sujet fait sur %1</numerusform>
            <numerusform>%n sujets faits sur %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::nextsearch::NextSearchPanel</name>
    <message numerus="yes">
        <source>%n dépendances</source>
        <translation>
            <numerusform>%n dépendance</numerusform>
            <numerusform>%n dépendances</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefReading</name>
    <message numerus="yes">
        <source>%n sources relues</source>
        <translation>
            <numerusform>%n source relue</numerusform>
            <numerusform>%n sources relues</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::common::BriefView</name>
    <message numerus="yes">
        <source>%n sources relues</source>
        <translation>
            <numerusform>%n source relue</numerusform>
            <numerusform>%n sources relues</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::program::BudgetGauge</name>
    <message numerus="yes">
        <source> · %n passent à la semaine prochaine</source>
        <translation>
            <numerusform> · %n passe à la semaine prochaine</numerusform>
            <numerusform> · %n passent à la semaine prochaine</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::settings::WatchPane</name>
    <message numerus="yes">
        <source>%n projets</source>
        <translation>
            <numerusform>%n projet</numerusform>
            <numerusform>%n projets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets suivis</source>
        <translation>
            <numerusform>%n sujet suivi</numerusform>
            <numerusform>%n sujets suivis</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::AccessCard</name>
    <message numerus="yes">
        <source>et %n autres ›</source>
        <translation>
            <numerusform>et %n autre ›</numerusform>
            <numerusform>et %n autres ›</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ClosedPopover</name>
    <message numerus="yes">
        <source>%n exceptions</source>
        <translation>
            <numerusform>%n exception</numerusform>
            <numerusform>%n exceptions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::territory::ReflexesModel</name>
    <message numerus="yes">
        <source>Voir les %n ›</source>
        <translation>
            <numerusform>Voir le réflexe ›</numerusform>
            <numerusform>Voir les %n ›</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n appris tout seul de tes choix</source>
        <translation>
            <numerusform>%n appris tout seul de tes choix</numerusform>
            <numerusform>%n appris tout seul de tes choix</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n actifs</source>
        <translation>
            <numerusform>%n actif</numerusform>
            <numerusform>%n actifs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>J’apprends de tes tris&#xa0;: %n décisions sur %1. Ils ressembleront à ça&#xa0;:</source>
        <translation>
            <numerusform>J’apprends de tes tris&#xa0;: %n décision sur %1. Ils ressembleront à ça&#xa0;:</numerusform>
            <numerusform>J’apprends de tes tris&#xa0;: %n décisions sur %1. Ils ressembleront à ça&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>J’apprends de tes tris&#xa0;: %n décisions sur %1.</source>
        <translation>
            <numerusform>J’apprends de tes tris&#xa0;: %n décision sur %1.</numerusform>
            <numerusform>J’apprends de tes tris&#xa0;: %n décisions sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rien d’appris pour l’instant&#xa0;: il me faut %n décisions de tri, tu en es à %1. Je repère ensuite ce que tu gardes, écartes ou reportes, et j’ajuste mes notes. Chaque réflexe arrivera avec ses chiffres, et tu pourras couper ceux qui se trompent. Par exemple&#xa0;:</source>
        <translation>
            <numerusform>Rien d’appris pour l’instant&#xa0;: il me faut %n décision de tri, tu en es à %1. Je repère ensuite ce que tu gardes, écartes ou reportes, et j’ajuste mes notes. Chaque réflexe arrivera avec ses chiffres, et tu pourras couper ceux qui se trompent. Par exemple&#xa0;:</numerusform>
            <numerusform>Rien d’appris pour l’instant&#xa0;: il me faut %n décisions de tri, tu en es à %1. Je repère ensuite ce que tu gardes, écartes ou reportes, et j’ajuste mes notes. Chaque réflexe arrivera avec ses chiffres, et tu pourras couper ceux qui se trompent. Par exemple&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Je repars de zéro&#xa0;: les %n réflexes appris disparaissent et je réapprends à partir de tes prochains tris. On ne peut pas revenir en arrière.</source>
        <translation>
            <numerusform>Je repars de zéro&#xa0;: %n réflexe appris disparaît et je réapprends à partir de tes prochains tris. On ne peut pas revenir en arrière.</numerusform>
            <numerusform>Je repars de zéro&#xa0;: les %n réflexes appris disparaissent et je réapprends à partir de tes prochains tris. On ne peut pas revenir en arrière.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::SearchResults</name>
    <message numerus="yes">
        <source>%n sujets trouvés</source>
        <translation>
            <numerusform>%n sujet trouvé</numerusform>
            <numerusform>%n sujets trouvés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelko::ui::main::Sidebar</name>
    <message numerus="yes">
        <source>%n sujets à trier</source>
        <translation>
            <numerusform>%n sujet à trier</numerusform>
            <numerusform>%n sujets à trier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets au programme</source>
        <translation>
            <numerusform>%n sujet au programme</numerusform>
            <numerusform>%n sujets au programme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets en réserve</source>
        <translation>
            <numerusform>%n sujet en réserve</numerusform>
            <numerusform>%n sujets en réserve</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sujets faits</source>
        <translation>
            <numerusform>%n sujet fait</numerusform>
            <numerusform>%n sujets faits</numerusform>
        </translation>
    </message>
</context>
</TS>
