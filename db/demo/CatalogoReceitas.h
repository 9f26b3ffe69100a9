#pragma once
// Revenues of the demo municipality: code as the journal carries it (8 digits of the budget
// classification), name, yearly amount, earmarking and the bank account that receives it.
// A code may appear more than once, with different earmarkings (FUNDEB split, financial income).
#include <QString>
#include <array>
#include <vector>

namespace ensino::db::demo {

// Monthly weights of the collections of a revenue.
enum class Perfil { Uniforme, Iptu, Ipva, Dezembro, Julho, Semestral, Decendial };

// Deductions of the realised revenue other than FUNDEB, and the side they are booked on.
enum class OutraDeducao { Nenhuma, RestituicaoADebito, AjusteACredito };

struct Receita {
    QString codigo;
    QString nome;
    qint64 anual;          // cents collected in the year
    QString fongrupo;
    QString vingrupo;
    QString vincodigo;
    int ug;
    QString conta;         // receiving bank account (DESCON.CONTA)
    Perfil perfil;
    bool deducaoFundeb;    // 20 % of each collection withheld to form FUNDEB
    OutraDeducao outraDeducao;
};

const std::vector<Receita> &receitas();
// Weights of the twelve months (summing to 1).
std::array<double, 12> pesosMensais(Perfil perfil);
// Revenues collected all year round also get the filler's small collections; the others
// (single-month quotas, half-yearly programmes) are booked by the core year alone.
bool recebeEnchimento(const Receita &receita);
// RECTAB code of a journal code: "1112.50.01.00" for "11125001".
QString codigoFormatado(const QString &codigo);

} // namespace ensino::db::demo
