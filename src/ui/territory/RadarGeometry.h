#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

namespace pelko::ui::territory {

// The measurements of the interest radar, computed once per layout from its size: one axis per
// slot, axis 0 straight up and the next ones clockwise, a weight of 5 at the end of an axis.
// Coordinates are the radar's own: x to the right, y downwards.
struct RadarGeometry {
    QPointF center;
    qreal radius = 60;
    int count = 0;
    qreal label = 0; // the width kept for a side label

    static constexpr qreal kMinRadius = 60;
    static constexpr qreal kSideGap = 18;     // between a side axis's end and its label's room
    static constexpr qreal kVerticalGap = 34; // above the top axis and below the bottom one
    static constexpr qreal kLabelOffset = 12; // from an axis's end to its side label
    static constexpr qreal kEndLabelOffset = 24;

    // The geometry of a radar of `size` with `label` kept for each side label.
    static RadarGeometry make(QSizeF size, qreal label, int count);

    // The angle of axis i of n, from the x axis towards the y axis.
    static qreal angle(int axis, int count);
    qreal angle(int axis) const { return angle(axis, count); }
    // The point at `fraction` of the radius along an axis (1 is a weight of 5).
    QPointF point(int axis, qreal fraction) const;
    // The weight (1 to 5) a point gives on an axis: its projection on the axis, in fifths of the
    // radius, rounded half away from zero, then held within 1 to 5.
    int weight(QPointF point, int axis) const;
    // The closed polygon through each axis at its value (0 to 1); empty without values.
    QPainterPath outline(const QList<qreal> &values) const;
    // Where an axis's label sits: -1 left, 0 top or bottom, +1 right.
    int side(int axis) const;
    // The centre of an axis's label.
    QPointF labelCenter(int axis) const;

    // The room a radar keeps for side labels: the widest label plus 20, at most 150; 80 without
    // slots. `measure` gives a slot's own label width (a domain's name and weight, or "+ Ajouter").
    static qreal labelWidth(const QList<std::optional<QString>> &domains,
                            const std::function<qreal(const std::optional<QString> &)> &measure);
    // The room actually given in a radar `width` wide: at most a fifth-and-a-bit of it, at
    // least 120 (or the labels' own width when smaller).
    static qreal labelRoom(qreal labelWidth, qreal width);
};

} // namespace pelko::ui::territory
