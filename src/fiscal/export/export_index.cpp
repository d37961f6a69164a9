#include "fiscal/export/export_index.h"

#include "core/files.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "fiscal/export/export_files.h"

namespace morvel {

namespace {

// Written as text, since an XML writer would put the record delimiter out as a line break, which readers normalise.
constexpr const char* indexForm = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE DataSet SYSTEM "%1">
<DataSet>
  <Version>1.0</Version>
  <DataSupplier>
    <Name>%2</Name>
    <Location>%3</Location>
    <Comment>Kassendaten nach DSFinV-K</Comment>
  </DataSupplier>
  <Media>
    <Name>DSFinV-K</Name>
%4  </Media>
</DataSet>
)";

constexpr const char* tableForm = R"(    <Table>
      <URL>%1</URL>
      <Name>%2</Name>
      <UTF8/>
      <DecimalSymbol>.</DecimalSymbol>
      <DigitGroupingSymbol>,</DigitGroupingSymbol>
      <Range><From>2</From></Range>
      <VariableLength>
        <ColumnDelimiter>;</ColumnDelimiter>
        <RecordDelimiter>&#xD;&#xA;</RecordDelimiter>
        <TextEncapsulator>"</TextEncapsulator>
%3      </VariableLength>
    </Table>
)";

QString typeOf(const ExportColumn& column)
{
    if (!column.numeric)
        return QString("<AlphaNumeric/><MaxLength>%1</MaxLength>").arg(column.size);
    return column.size == 0 ? "<Numeric/>" : QString("<Numeric><Accuracy>%1</Accuracy></Numeric>").arg(column.size);
}

QString tableOf(const ExportFile& file)
{
    QString columns;
    for (const ExportColumn& column : file.columns)
        columns +=
            QString("        <VariableColumn><Name>%1</Name>%2</VariableColumn>\n").arg(column.name, typeOf(column));
    return QString(tableForm).arg(file.fileName, file.table, columns);
}

} // namespace

QByteArray exportIndex(const Services& services)
{
    QString tables;
    for (const ExportFile& file : exportFiles())
        tables += tableOf(file);
    const auto company = [&](const SettingKey& key) { return services.settings.GetINIValue(key).toHtmlEscaped(); };
    return QString(indexForm)
        .arg(exportDtdName, company(setting::firma::Firma), company(setting::firma::Ort), tables)
        .toUtf8();
}

QByteArray exportDtd()
{
    return readFile(QString(":/export/") + exportDtdName);
}

} // namespace morvel
