#pragma once
// The application as the analytics property knows it: its name and version ("an", "sec-ch-ua").
#include <QString>

namespace ensino {

struct TGoogleAppInfo {
    QString nome;
    QString versao;
};

} // namespace ensino
