#pragma once
// The wait windows (TfrmAguardeVista) shown while it lives, counted from the application's events:
// how many were shown and how many are still open.
#include <QObject>

namespace ensino::teste {

class EsperasContadas : public QObject {
public:
    EsperasContadas();
    ~EsperasContadas() override;
    int mostradas = 0;
    int abertas = 0;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};

} // namespace ensino::teste
