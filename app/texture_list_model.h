#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "pack/texture_list_text.h"

namespace quillet::app {

// The rows of the texture list: the six cell texts of every texture and the
// row's key ("H" and the texture's 0-based index in hexadecimal), which stays
// with its row however the view sorts.
class TextureListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kNumber, kName, kHash, kWidth, kHeight, kFormat, kColumnCount };
  // The row key, under this role of every cell.
  static constexpr int kKeyRole = Qt::UserRole;

  using QAbstractTableModel::QAbstractTableModel;

  // Replaces every row.
  void SetRows(const std::vector<TextureListRow>& rows);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  struct Row {
    QString key;
    std::array<QString, kColumnCount> cells;
  };
  std::vector<Row> rows_;
};

// The texture index that a row key names: the part after "H" read as
// hexadecimal; nullopt for a text that is no such key.
std::optional<std::int32_t> TextureIndexOfKey(const QString& key);

}  // namespace quillet::app
