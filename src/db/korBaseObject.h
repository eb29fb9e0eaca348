#pragma once
// Objects stored in the configuration database (registrations, project headers, presets, run
// logs): an identity, a name and a description, change times, the hooks through which the
// configuration database saves, deletes and loads them, and their identity in XML documents.
// The base lives with the access layer so that the registrations the writers open are the
// stored ones themselves.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/korDBAccess.h"
#include "foundation/korDateTime.h"
#include "foundation/korException.h"
#include "foundation/korStatedObject.h"

namespace kor {

class TlxXMLNode;

// The configuration store's errors.
KOR_DECLARE_EXCEPTION(EkorException, Exception);
KOR_DECLARE_EXCEPTION(EkorConnectionFailedException, EkorException);
KOR_DECLARE_EXCEPTION(EkorCannotConnectToDB, EkorException);

// Refuses a text longer than its column holds (limit in characters) before the database cuts
// it: "The <what> is longer than <limit> characters.", what naming the value ("name \"x\"").
void CheckTextLength(const std::string& value, int limit, const std::string& what);

// The parameters of one cached statement. Every parameter must be given a value, or NULL,
// after GetParams handed it out and before it is executed.
class TkorParams {
public:
  explicit TkorParams(TZPL_Statement& statement);

  bool Contains(std::string_view name) const;
  // A null variant binds NULL.
  void Set(std::string_view name, const TVariant& value);
  // The first parameter without a value, or "".
  std::string FirstUnbound() const;
  // Forgets what was bound; GetParams calls it before handing the list out again.
  void ResetBound();
  TZPL_Statement& Statement() const { return statement_; }

private:
  int IndexOf(std::string_view name) const;
  TZPL_Statement& statement_;
  std::vector<std::string> names_;
  std::vector<bool> bound_;
};

// What a persistent object needs of the configuration database while it saves or deletes
// itself; the write transaction is open.
class IkorConfigDatabase {
public:
  virtual ~IkorConfigDatabase() = default;
  // The parameters of a prepared statement, cached by its trimmed text without regard to case.
  virtual TkorParams& GetParams(std::string_view sql) = 0;
  virtual void ExecuteParams(TkorParams& params) = 0;
  virtual std::int64_t GetNewID(std::string_view generatorName) = 0;
};

class TkorBasePersistentObject : public TStatedInterfaceObject {
public:
  TkorBasePersistentObject();
  ~TkorBasePersistentObject() override = default;

  // Numeric identity (run logs), 0 = none.
  std::int64_t ID = 0;
  std::string Alias;
  std::string Description;
  // GUID identity as braced upper-case text, "" = none.
  std::string GID;
  TDateTime Created = 0;
  TDateTime Modified = 0;
  // The project header a loaded object belongs to; not owned.
  TkorBasePersistentObject* Owner = nullptr;

  // Modified := now, unless the object is being loaded.
  void Change() override;

  virtual void LoadFromXMLData(const TlxXMLNode& element, int mode) {}
  virtual void SaveToXMLData(TlxXMLNode& element, int mode) const {}
  virtual void LoadFromDataset(TZPL_Cursor& row) {}
  virtual void SetSaveParams(TkorParams& params) {}
  // GID and ID, when the statement has them.
  virtual void SetDeleteParams(TkorParams& params);
  virtual std::string GetDeleteSQL() const { return {}; }
  virtual std::string GetSaveSQL() const { return {}; }
  virtual void BeforeSave(IkorConfigDatabase& database) {}
  virtual void AfterSave(IkorConfigDatabase& database) {}
  virtual void BeforeDelete(IkorConfigDatabase& database) {}
  virtual void AfterDelete(IkorConfigDatabase& database) {}
  // Copies the identity, names and times; subclasses add their fields.
  virtual void AssignTo(TkorBasePersistentObject& target, int mode) const;
  // A new object of the same class holding a copy of this one.
  std::unique_ptr<TkorBasePersistentObject> Clone(int mode) const;
  void AssignFrom(const TkorBasePersistentObject& source);

  const std::string& GetGIDString() const { return GID; }
  // Raises EConvertError unless the text is a braced GUID.
  void SetGIDString(std::string_view text);
  void NewGID();
  void EnsureGID();
  void EnsureID(IkorConfigDatabase& database);
  void SetAlias(const std::string& value);
  // Trimmed first.
  void SetDescription(const std::string& value);

  // The save and delete steps; the configuration database runs them inside its write transaction.
  void SaveSequence(IkorConfigDatabase& database);
  void DeleteSequence(IkorConfigDatabase& database);

  void LoadFromXMLNode(const TlxXMLNode& element, int mode);
  void SaveToXMLNode(TlxXMLNode& element, int mode) const;

protected:
  // For Clone: an empty object of the same class.
  virtual std::unique_ptr<TkorBasePersistentObject> NewInstance() const = 0;
};

enum TkorListAction : std::uint8_t { laAdded, laRemoved };

class IkorListListener {
public:
  virtual ~IkorListListener() = default;
  virtual void ListEvent(TkorListAction action, TkorBasePersistentObject& item) = 0;
};

// An owning list that tells its listeners about every item added or removed.
class TkorBasePersistentObjectList {
public:
  using TItems = std::vector<std::unique_ptr<TkorBasePersistentObject>>;

  TkorBasePersistentObjectList() = default;
  TkorBasePersistentObjectList(const TkorBasePersistentObjectList&) = delete;
  TkorBasePersistentObjectList& operator=(const TkorBasePersistentObjectList&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  TkorBasePersistentObject& GetItem(int index) const;
  int IndexOf(const TkorBasePersistentObject* item) const;
  TkorBasePersistentObject& Add(std::unique_ptr<TkorBasePersistentObject> item);
  // Takes the item out and hands it over; nullptr when it is not in the list.
  std::unique_ptr<TkorBasePersistentObject> Extract(const TkorBasePersistentObject* item);
  void Delete(const TkorBasePersistentObject* item) { Extract(item); }
  void Clear();

  TkorBasePersistentObject* FindByGID(std::string_view gid) const;
  // Raises EConvertError unless the text is a braced GUID.
  TkorBasePersistentObject* FindByGIDString(std::string_view text) const;
  TkorBasePersistentObject* FindByID(std::int64_t id) const;

  template <class T>
  int CountOfClass() const {
    int count = 0;
    for (const auto& item : items_) count += dynamic_cast<const T*>(item.get()) != nullptr;
    return count;
  }
  template <class T>
  bool ContainsClass() const {
    return CountOfClass<T>() > 0;
  }

  // The items of one class (or a descendant) in list order: for (T& item : list.OfClass<T>()).
  template <class T>
  class TFilter {
  public:
    class iterator {
    public:
      iterator(const TItems& items, std::size_t index) : items_(&items), index_(index) { Skip(); }
      T& operator*() const { return *static_cast<T*>((*items_)[index_].get()); }
      iterator& operator++() {
        ++index_;
        Skip();
        return *this;
      }
      bool operator!=(const iterator& other) const { return index_ != other.index_; }

    private:
      void Skip() {
        while (index_ < items_->size() && !dynamic_cast<T*>((*items_)[index_].get())) ++index_;
      }
      const TItems* items_;
      std::size_t index_;
    };
    explicit TFilter(const TItems& items) : items_(items) {}
    iterator begin() const { return iterator(items_, 0); }
    iterator end() const { return iterator(items_, items_.size()); }

  private:
    const TItems& items_;
  };
  template <class T>
  TFilter<T> OfClass() const {
    return TFilter<T>(items_);
  }
  TFilter<TkorBasePersistentObject>::iterator begin() const { return OfClass<TkorBasePersistentObject>().begin(); }
  TFilter<TkorBasePersistentObject>::iterator end() const { return OfClass<TkorBasePersistentObject>().end(); }

  // Listeners are not owned; one removes itself before it goes.
  void AddListener(IkorListListener* listener);
  void RemoveListener(IkorListListener* listener);

private:
  void Notify(TkorListAction action, TkorBasePersistentObject& item);
  TItems items_;
  std::vector<IkorListListener*> listeners_;
};

}  // namespace kor
