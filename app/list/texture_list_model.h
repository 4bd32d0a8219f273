#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "commands/texts/texture_list_text.h"

namespace quillet::app {

// How a row differs from the pack the open pack is compared with.
enum class RowDifference { kSame, kAdded, kChanged, kMoved, kRemoved };

// The rows of the texture list, one per texture in index order: the six cell
// texts, the row's key ("H" and the texture's 0-based index in hexadecimal),
// which stays with its row however the view sorts, whether the texture is
// changed (its name is shown bold) and its thumbnail once one is made.
//
// While the pack is compared with another, rows carry a mark and a tooltip
// saying how they differ, and the textures only the other pack has follow
// the pack's own, greyed, keyed "R" and their index in the other pack.
class TextureListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kNumber, kName, kHash, kWidth, kHeight, kFormat, kColumnCount };
  // The row key, under this role of every cell.
  static constexpr int kKeyRole = Qt::UserRole;
  // Whether the texture is changed (bool), under every cell.
  static constexpr int kChangedRole = Qt::UserRole + 1;
  // The thumbnail (QImage, null until made), under every cell.
  static constexpr int kThumbnailRole = Qt::UserRole + 2;
  // The row's RowDifference (int), under every cell.
  static constexpr int kDifferenceRole = Qt::UserRole + 3;

  // A row's difference and what its tooltip says of it.
  struct DifferenceMark {
    RowDifference kind = RowDifference::kSame;
    QString text;
  };
  // A texture only the other pack has: its texts (the key is made here).
  struct RemovedRow {
    std::int32_t otherIndex = 0;
    TextureListRow row;
    QString text;
  };

  using QAbstractTableModel::QAbstractTableModel;

  // Replaces every row; changed marks, differences and thumbnails are gone.
  void SetRows(const std::vector<TextureListRow>& rows);
  // The marks of the pack's textures by index (missing ones are kSame), and
  // the rows of the textures only the other pack has, replacing those before.
  void SetDifferences(const std::vector<DifferenceMark>& marks, const std::vector<RemovedRow>& removed);
  void ClearDifferences() { SetDifferences({}, {}); }
  // Replaces the texts of the texture at `index` (after an import).
  void SetRow(std::int32_t index, const TextureListRow& row);
  void SetChanged(std::int32_t index, bool changed);
  void SetThumbnail(std::int32_t index, const QImage& thumbnail);
  bool HasThumbnail(std::int32_t index) const;
  // Changes whenever a row's texture may have changed or rows came or went
  // (not for thumbnails and changed marks): what was made from the rows
  // before is not shown after.
  std::uint64_t Generation() const { return generation_; }

  // The digits of the largest number in the "#" column, at least three.
  int NumberDigits() const { return numberDigits_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // The name cell is edited in place (Rename); the new name goes to the
  // window by NameEdited, and the row shows it once the rename is done.
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 signals:
  void NameEdited(std::int32_t textureIndex, const QString& name);

 private:
  struct Row {
    QString key;
    std::array<QString, kColumnCount> cells;
    bool changed = false;
    QImage thumbnail;
    DifferenceMark difference;
  };
  Row MakeRow(std::int32_t index, const TextureListRow& row) const;
  void RowChanged(std::int32_t index);

  std::vector<Row> rows_;  // the pack's textures, then the removed ones
  int textureRows_ = 0;
  std::uint64_t generation_ = 0;
  int numberDigits_ = 3;
  mutable std::array<QIcon, 5> icons_;  // by RowDifference, made when first shown
};

// The texture index that a row key names: the part after "H" read as
// hexadecimal; nullopt for a text that is no such key.
std::optional<std::int32_t> TextureIndexOfKey(const QString& key);
// The other pack's index of a removed texture's row key ("R"); nullopt for
// any other text.
std::optional<std::int32_t> RemovedIndexOfKey(const QString& key);

// The "#" text of the texture at `index` (0-based): its whole 1-based number,
// padded with blanks to `digits` characters so that the texts sort as
// numbers.
QString NumberText(std::int32_t index, int digits);

}  // namespace quillet::app
