/*
 * Holds the fixed code-and-name tables of the classifications the journal uses: source groups,
 * earmarkings, economic categories and subfunctions. Each accessor builds its vector once, as a
 * function-local static, and returns a const reference to it, so every caller shares the same copy
 * for the rest of the program. The tables are plain data with no lookup of their own, and callers
 * that want a name by code have to scan the vectors. Each list is written in ascending order of
 * its code, and earmarkings are ordered by group, then by code.
 */
#include "db/demo/Classificacoes.h"

namespace ensino::db::demo {

// Source groups keyed by a two-digit text code. Each 9x code repeats the 0x group with the same
// last digit for resources of earlier years, for example 01 Tesouro and 91 Tesouro - Exercícios
// Anteriores. Codes 09 to 90 do not occur.
const std::vector<CodigoNome> &gruposFonte()
{
    // Built on the first call only. C++ runs this initialisation once even if several threads make
    // the first call at the same time, and every later call returns this same vector.
    static const std::vector<CodigoNome> lista = {
        {QStringLiteral("01"), QStringLiteral("Tesouro")},
        {QStringLiteral("02"), QStringLiteral("Transferências e Convênios Estaduais - Vinculados")},
        {QStringLiteral("03"), QStringLiteral("Recursos Próprios de Fundos Especiais de Despesa - Vinculados")},
        {QStringLiteral("04"), QStringLiteral("Recursos Próprios da Administração Indireta")},
        {QStringLiteral("05"), QStringLiteral("Transferências e Convênios Federais - Vinculados")},
        {QStringLiteral("06"), QStringLiteral("Outras Fontes de Recursos")},
        {QStringLiteral("07"), QStringLiteral("Operações de Crédito")},
        {QStringLiteral("08"), QStringLiteral("Emendas Parlamentares Individuais")},
        {QStringLiteral("91"), QStringLiteral("Tesouro - Exercícios Anteriores")},
        {QStringLiteral("92"), QStringLiteral("Transf. e Convênios Estaduais - Vinculados - Exerc. Anteriores")},
        {QStringLiteral("93"), QStringLiteral("Recursos Próprios de Fundos Especiais - Exercícios Anteriores")},
        {QStringLiteral("94"), QStringLiteral("Recursos Próprios da Administração Indireta - Exercícios Anteriores")},
        {QStringLiteral("95"), QStringLiteral("Transf. e Convênios Federais - Vinculados - Exerc. Anteriores")},
        {QStringLiteral("96"), QStringLiteral("Outras Fontes de Recursos - Exercícios Anteriores")},
        {QStringLiteral("97"), QStringLiteral("Operações de Crédito - Exercícios Anteriores")},
        {QStringLiteral("98"), QStringLiteral("Emendas Parlamentares Individuais - Exercícios Anteriores")},
    };
    // The reference stays valid for the life of the program because the vector is static. Callers
    // may keep it instead of calling again.
    return lista;
}

// Earmarkings are identified by the pair (grupo, codigo), not by grupo alone. Grupo 260 appears
// three times (000, 701, 702), and so do 261 and 200 in part, so a lookup by grupo only finds the
// first row of that grupo.
const std::vector<Vinculo> &vinculos()
{
    // Most rows use codigo 000, and a non-zero codigo marks a subdivision of the same grupo, as
    // the names show, such as 261/001 VAAF and 261/002 VAAT under 261/000. Grupo 263 has only the
    // row with codigo 002 and no 000 row, so code that expects a 000 row for every grupo finds
    // none for it.
    static const std::vector<Vinculo> lista = {
        {QStringLiteral("110"), QStringLiteral("000"), QStringLiteral("Geral")},
        {QStringLiteral("200"), QStringLiteral("000"), QStringLiteral("Educação - Recursos Próprios")},
        {QStringLiteral("200"), QStringLiteral("003"), QStringLiteral("Educação - Restos a Pagar de Exercícios Anteriores")},
        {QStringLiteral("201"), QStringLiteral("000"), QStringLiteral("Salário-Educação - Cota Municipal")},
        {QStringLiteral("202"), QStringLiteral("000"), QStringLiteral("Alimentação Escolar - PNAE")},
        {QStringLiteral("203"), QStringLiteral("000"), QStringLiteral("Operações de Crédito Vinculadas à Educação")},
        {QStringLiteral("204"), QStringLiteral("000"), QStringLiteral("Convênios Estaduais - Ensino Fundamental")},
        {QStringLiteral("205"), QStringLiteral("000"), QStringLiteral("Convênios Estaduais - Material Didático")},
        {QStringLiteral("206"), QStringLiteral("000"), QStringLiteral("Convênios Estaduais - Educação Infantil")},
        {QStringLiteral("207"), QStringLiteral("000"), QStringLiteral("Programa Dinheiro Direto na Escola - PDDE")},
        {QStringLiteral("210"), QStringLiteral("000"), QStringLiteral("Educação Infantil - Creche")},
        {QStringLiteral("211"), QStringLiteral("000"), QStringLiteral("Educação Infantil - Pré-Escola")},
        {QStringLiteral("212"), QStringLiteral("000"), QStringLiteral("Educação Infantil - Outras Despesas")},
        {QStringLiteral("213"), QStringLiteral("000"), QStringLiteral("Educação Especial - Infantil")},
        {QStringLiteral("220"), QStringLiteral("000"), QStringLiteral("Ensino Fundamental - Recursos Próprios")},
        {QStringLiteral("221"), QStringLiteral("000"), QStringLiteral("Ensino Fundamental - Outras Despesas")},
        {QStringLiteral("230"), QStringLiteral("000"), QStringLiteral("Transporte Escolar - Convênio Estadual")},
        {QStringLiteral("240"), QStringLiteral("000"), QStringLiteral("Educação de Jovens e Adultos")},
        {QStringLiteral("241"), QStringLiteral("000"), QStringLiteral("Ensino Profissional - Administração Indireta")},
        {QStringLiteral("250"), QStringLiteral("000"), QStringLiteral("FUNDEF - Saldo de Exercícios Anteriores")},
        {QStringLiteral("251"), QStringLiteral("000"), QStringLiteral("FUNDEF - Magistério")},
        {QStringLiteral("252"), QStringLiteral("000"), QStringLiteral("FUNDEF - Outras Despesas")},
        {QStringLiteral("253"), QStringLiteral("000"), QStringLiteral("FUNDEF - Rendimentos de Aplicações")},
        {QStringLiteral("260"), QStringLiteral("000"), QStringLiteral("FUNDEB - Geral")},
        {QStringLiteral("260"), QStringLiteral("701"), QStringLiteral("FUNDEB - Complementação da União VAAF")},
        {QStringLiteral("260"), QStringLiteral("702"), QStringLiteral("FUNDEB - Complementação da União VAAT")},
        {QStringLiteral("261"), QStringLiteral("000"), QStringLiteral("FUNDEB - Profissionais da Educação Básica (70%)")},
        {QStringLiteral("261"), QStringLiteral("001"), QStringLiteral("FUNDEB - Profissionais da Educação - VAAF")},
        {QStringLiteral("261"), QStringLiteral("002"), QStringLiteral("FUNDEB - Profissionais da Educação - VAAT")},
        {QStringLiteral("262"), QStringLiteral("000"), QStringLiteral("FUNDEB - Outras Despesas (30%)")},
        {QStringLiteral("262"), QStringLiteral("001"), QStringLiteral("FUNDEB - Outras Despesas - VAAF")},
        {QStringLiteral("263"), QStringLiteral("002"), QStringLiteral("FUNDEB - VAAT - Educação Infantil e Capital")},
        {QStringLiteral("271"), QStringLiteral("000"), QStringLiteral("FUNDEB - Educação Infantil - Profissionais")},
        {QStringLiteral("272"), QStringLiteral("000"), QStringLiteral("FUNDEB - Ensino Fundamental - Profissionais")},
        {QStringLiteral("273"), QStringLiteral("000"), QStringLiteral("FUNDEB - Educação Infantil - Outras Despesas")},
        {QStringLiteral("274"), QStringLiteral("000"), QStringLiteral("FUNDEB - Ensino Fundamental - Outras Despesas")},
        {QStringLiteral("280"), QStringLiteral("000"), QStringLiteral("Convênios Federais - Educação")},
        {QStringLiteral("291"), QStringLiteral("000"), QStringLiteral("Outros Programas do FNDE")},
        {QStringLiteral("300"), QStringLiteral("000"), QStringLiteral("Saúde - Recursos Próprios")},
        {QStringLiteral("312"), QStringLiteral("000"), QStringLiteral("Educação - Outros Recursos Vinculados")},
    };
    // Returned by const reference, so callers cannot reorder or extend the shared table and see it
    // exactly as written above.
    return lista;
}

// Economic categories in dotted five-part form. A final part of 00 names the element itself, and a
// non-zero final part names a detail under it, for example 3.3.90.30.00 Material de Consumo and
// 3.3.90.30.07 Gêneros de Alimentação.
const std::vector<CodigoNome> &categoriasEconomicas()
{
    // The codes are kept as text with their dots, so a match must use this exact dotted form.
    // Because every part has a fixed width, ascending text order here is also ascending numeric
    // order.
    static const std::vector<CodigoNome> lista = {
        {QStringLiteral("3.1.90.01.00"), QStringLiteral("Aposentadorias do RPPS, Reserva Remunerada e Reformas")},
        {QStringLiteral("3.1.90.03.00"), QStringLiteral("Pensões do RPPS e do Militar")},
        {QStringLiteral("3.1.90.04.00"), QStringLiteral("Contratação por Tempo Determinado")},
        {QStringLiteral("3.1.90.05.21"), QStringLiteral("Salário-Família - Inativos")},
        {QStringLiteral("3.1.90.05.22"), QStringLiteral("Auxílio-Funeral - Inativos")},
        {QStringLiteral("3.1.90.11.00"), QStringLiteral("Vencimentos e Vantagens Fixas - Pessoal Civil")},
        {QStringLiteral("3.1.90.13.00"), QStringLiteral("Obrigações Patronais")},
        {QStringLiteral("3.1.90.16.00"), QStringLiteral("Outras Despesas Variáveis - Pessoal Civil")},
        {QStringLiteral("3.1.90.91.10"), QStringLiteral("Sentenças Judiciais - Inativos")},
        {QStringLiteral("3.1.90.92.00"), QStringLiteral("Despesas de Exercícios Anteriores")},
        {QStringLiteral("3.1.90.96.00"), QStringLiteral("Ressarcimento de Despesas de Pessoal Requisitado")},
        {QStringLiteral("3.1.91.13.00"), QStringLiteral("Obrigações Patronais - Intra-Orçamentárias")},
        {QStringLiteral("3.3.50.43.00"), QStringLiteral("Subvenções Sociais")},
        {QStringLiteral("3.3.71.70.00"), QStringLiteral("Rateio pela Participação em Consórcio Público")},
        {QStringLiteral("3.3.73.41.00"), QStringLiteral("Contribuições - Consórcios com Entes Estaduais")},
        {QStringLiteral("3.3.74.41.00"), QStringLiteral("Contribuições - Consórcios com Entes Federais")},
        {QStringLiteral("3.3.90.30.00"), QStringLiteral("Material de Consumo")},
        {QStringLiteral("3.3.90.30.07"), QStringLiteral("Gêneros de Alimentação")},
        {QStringLiteral("3.3.90.33.00"), QStringLiteral("Passagens e Despesas com Locomoção")},
        {QStringLiteral("3.3.90.36.00"), QStringLiteral("Outros Serviços de Terceiros - Pessoa Física")},
        {QStringLiteral("3.3.90.39.00"), QStringLiteral("Outros Serviços de Terceiros - Pessoa Jurídica")},
        {QStringLiteral("3.3.90.47.12"), QStringLiteral("Contribuição para o PIS/PASEP")},
        {QStringLiteral("3.3.91.39.44"), QStringLiteral("Serviços de Água e Esgoto - Intra-Orçamentárias")},
        {QStringLiteral("4.4.90.51.00"), QStringLiteral("Obras e Instalações")},
        {QStringLiteral("4.4.90.52.00"), QStringLiteral("Equipamentos e Material Permanente")},
    };
    // Same sharing rule as the other accessors: one static vector, returned by const reference.
    return lista;
}

// Subfunctions keyed by a three-digit text code. Keeping them as QString preserves the leading
// zero of "031", which a conversion to int would turn into 31.
const std::vector<CodigoNome> &subfuncoes()
{
    // The education subfunctions are the run 361 to 368. The others (legislative, administration,
    // training, health, urban services) cover the remaining spending the journal classifies.
    static const std::vector<CodigoNome> lista = {
        {QStringLiteral("031"), QStringLiteral("Ação Legislativa")},
        {QStringLiteral("122"), QStringLiteral("Administração Geral")},
        {QStringLiteral("128"), QStringLiteral("Formação de Recursos Humanos")},
        {QStringLiteral("301"), QStringLiteral("Atenção Básica")},
        {QStringLiteral("306"), QStringLiteral("Alimentação e Nutrição")},
        {QStringLiteral("361"), QStringLiteral("Ensino Fundamental")},
        {QStringLiteral("362"), QStringLiteral("Ensino Médio")},
        {QStringLiteral("363"), QStringLiteral("Ensino Profissional")},
        {QStringLiteral("364"), QStringLiteral("Ensino Superior")},
        {QStringLiteral("365"), QStringLiteral("Educação Infantil")},
        {QStringLiteral("366"), QStringLiteral("Educação de Jovens e Adultos")},
        {QStringLiteral("367"), QStringLiteral("Educação Especial")},
        {QStringLiteral("368"), QStringLiteral("Educação Básica")},
        {QStringLiteral("452"), QStringLiteral("Serviços Urbanos")},
    };
    // Returned by const reference to the static list, like the other tables in this file.
    return lista;
}

} // namespace ensino::db::demo
