<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="fr">
<context>
    <name>CalibrationSheet</name>
    <message numerus="yes">
        <source>%n sujets triés :</source>
        <translation>
            <numerusform>%n sujet trié :</numerusform>
            <numerusform>%n sujets triés :</numerusform>
        </translation>
    </message>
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
</context>
<context>
    <name>pelko::onboarding::ReadyStep</name>
    <message numerus="yes">
        <source>%n sujets t’attendent dans À trier. Tu les tries au clavier : G, L, X.</source>
        <translation>
            <numerusform>%n sujet t’attend dans À trier. Tu le tries au clavier : G, L, X.</numerusform>
            <numerusform>%n sujets t’attendent dans À trier. Tu les tries au clavier : G, L, X.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Voir les %n sujets</source>
        <translation>
            <numerusform>Voir le sujet</numerusform>
            <numerusform>Voir les %n sujets</numerusform>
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
</TS>
