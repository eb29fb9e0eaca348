#pragma once
// What the fill fields, generators and lookups of an item may ask of the item that owns them.
// The item itself (table, procedure or SQL statement) belongs to the project layer above.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "filler/generation/korFillTypes.h"

namespace kor {

class TCustomFillField;
class TCustomDataLookup;
class TZPL_Dataset;
class IZPL_Schema;

using TFillFieldList = std::vector<std::unique_ptr<TCustomFillField>>;

// Fill modes of an item: how many rows it produces.
enum TItemFillMode : std::uint8_t {
  fmFixedRows,
  fmRandomRows,
  fmForEachMaster,
  fmAllFromLookup,
};

class IFillableItem {
public:
  virtual ~IFillableItem() = default;
  virtual std::string GetName() const = 0;
  virtual std::uint8_t GetFillMode() const = 0;
  virtual std::string GetMasterObject() const = 0;
  // The item's fields in column order, built on first use.
  virtual TFillFieldList& GetFields() = 0;
  // The last lookup of that name (compared without regard to case), or nullptr.
  virtual TCustomDataLookup* FindLookup(std::string_view name) const = 0;
  // The copy of the master lookup the item walks while it runs per lookup row, or nullptr.
  virtual TCustomDataLookup* GetMasterLookup() const = 0;
  // The master table or view, standing on the current master row, or nullptr.
  virtual TZPL_Dataset* GetMasterDataset() const = 0;
  virtual TMasterObjectType GetMasterObjectType() const = 0;
  // The schema of the target database; stored routines run on its connection.
  virtual IZPL_Schema& GetSchema() const = 0;
  // The folder that file names without a drive are taken from.
  virtual std::string GetExternalFolder() const = 0;
  // Random texts from library lists draw only entries that fit their column.
  virtual bool GetTextsFitColumns() const = 0;
  // The rows the run gives the item, once it is prepared (-1: as many as its master has).
  virtual std::int64_t GetRowsToGenerate() const = 0;
  // A note on the preparation for the run's log.
  virtual void LogNote(const std::string& text) = 0;
  // The values of a column of another table or view, as text, in the order read.
  virtual void ReferenceValues(const std::string& table, const std::string& column, std::vector<std::string>& values,
                               const std::vector<std::string>& orderBy, const std::string& where) = 0;
};

}  // namespace kor
