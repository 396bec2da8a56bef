#pragma once

#include "tools/single_scale_tool.h"

// The five single-scale conversion tools. Each form uses its category's pop-up class; the
// classes differ only in the scales their forms show first.

class QXHeatTool : public QXSingleScaleTool {
    Q_OBJECT
public:
    QXHeatTool() : QXSingleScaleTool(QStringLiteral("calories"), QStringLiteral("joules")) {}
};

class QXMassTool : public QXSingleScaleTool {
    Q_OBJECT
public:
    QXMassTool() : QXSingleScaleTool(QStringLiteral("pounds"), QStringLiteral("kilograms")) {}
};

class QXPressureTool : public QXSingleScaleTool {
    Q_OBJECT
public:
    QXPressureTool() : QXSingleScaleTool(QStringLiteral("atmospheres"), QStringLiteral("kilopascals")) {}
};

class QXTemperatureTool : public QXSingleScaleTool {
    Q_OBJECT
public:
    QXTemperatureTool() : QXSingleScaleTool(QStringLiteral("degrees Celsius"), QStringLiteral("kelvin")) {}
};

class QXVolumeTool : public QXSingleScaleTool {
    Q_OBJECT
public:
    QXVolumeTool() : QXSingleScaleTool(QStringLiteral("millilitres"), QStringLiteral("litres")) {}
};
