#pragma once

#include <QString>

#include <optional>

class Lebensmittelbestand;

// A food's key and the name it is listed under: the database's shown name, an own food's name.
namespace Lebensmittelname {

QString anzeigen(const Lebensmittelbestand& bestand, const QString& schluessel);

// The food listed under this name, matched exactly, else ignoring case; the database first.
std::optional<QString> schluessel(const Lebensmittelbestand& bestand, const QString& name);

} // namespace Lebensmittelname
