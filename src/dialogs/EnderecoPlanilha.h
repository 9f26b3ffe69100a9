#pragma once
// The address behind the statement list's download link: the audit court's page with the official
// spreadsheet of the 2022 education statements. It is configuration: section "ENSINOCORVEX", key
// "URL_PLANILHA" of the suite INI, with a built-in default when the key is absent.
#include <QString>

namespace ensino {

QString enderecoPlanilha();

} // namespace ensino
