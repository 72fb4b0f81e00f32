// qttoplevel.h - the top-level Qt widget of a surface, found by its window title
#pragma once
#include <QApplication>
#include <QWidget>

inline QWidget* WidgetTitled(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == title) return w;
  return nullptr;
}
