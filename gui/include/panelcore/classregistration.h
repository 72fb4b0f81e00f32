// classregistration.h - registers the GUI library's own widget classes with the kit, bases first,
// before any window layout that names them is loaded
#pragma once

namespace panelcore {
// Safe to call more than once: a class already registered keeps its record.
void RegisterClasses();
}  // namespace panelcore
