/*
 * Builds the sample schema in two steps. SampleSchemaStatements holds the DDL and seed rows as one
 * list, built once and kept for the life of the program. TSampleSchemaDatabase first lets its base
 * create an empty UTF8 database, then runs that list in order on one connection. The order
 * matters, because each statement may only name objects that earlier ones created. Every test that
 * builds a TSampleSchemaDatabase gets its own fresh file, so a test may change its copy without
 * touching another's.
 */
#pragma once
// A real schema in an embedded Firebird database: domains, arrays, computed columns, exact
// numerics on every storage type, BLOB sub types, character sets and collations, quoted
// mixed-case names, a view, triggers, procedures, generators, and foreign keys with a
// self-reference and a cycle. Shared by the schema, structure-engine and command tests.

#include <string>
#include <vector>

#include "korIBTestDatabase.h"

namespace kor::test {

inline const std::vector<std::string>& SampleSchemaStatements() {
  // Domains and sequences come before the tables that use them, and COUNTRY comes before the
  // tables whose keys point at it. DEPT and EMPLOYEE reference each other, so DEPT is created
  // without its manager key and the alter closes the cycle once EMPLOYEE exists. Indices, the
  // view, triggers and procedures follow the tables they name. The COUNTRY rows come last, after
  // ADD_COUNTRY and the unique constraint are in place.
  static const std::vector<std::string> statements = {
      "create domain D_MONEY as numeric(15,2) default 0 not null check (value >= 0)",
      "create domain D_NAME as varchar(40) character set WIN1252 collate PXW_INTL",
      "create domain D_FLAG as smallint default 1",
      "create domain D_CODE as char(3) default ''",
      "create domain D_MATRIX as integer[3, 0:4]",
      "create sequence GEN_CUSTOMER",
      "alter sequence GEN_CUSTOMER restart with 41",
      "create sequence \"gen_Lower\"",
      "create table COUNTRY (CODE char(2) not null primary key, NAME D_NAME not null, "
      "constraint UQ_COUNTRY_NAME unique (NAME))",
      "create table \"Customer\" ("
      " ID integer not null,"
      " \"First Name\" varchar(20) character set UTF8,"
      " COUNTRY_CODE char(2) references COUNTRY(CODE),"
      " BALANCE D_MONEY,"
      " BALANCE2 D_MONEY default 5,"
      " FLAG D_FLAG,"
      " ACTIVE boolean,"
      " N_SMALL numeric(4,1), N_INT numeric(9,2), N_BIG numeric(18,4), N_ZERO numeric(4,0),"
      " D_SMALL decimal(4,0), D_INT decimal(9,3), D_BIG decimal(18,0),"
      " AMOUNT double precision, RATE float,"
      " BORN date, AT_TIME time, CREATED timestamp,"
      " NOTES blob sub_type text, PHOTO blob sub_type binary segment size 512, RAW_BLOB blob sub_type -1,"
      " GRID integer[2, 0:3], MATRIX D_MATRIX,"
      " FULL_NAME computed by (\"First Name\" || ' ' || ID),"
      " CODE D_CODE,"
      " CODE2 char(3) default '',"
      " constraint PK_CUSTOMER primary key (ID),"
      " constraint CHK_CUSTOMER_ID check (ID > 0))",
      "create table ORDERS (ORDER_NO integer not null, LINE_NO smallint not null, CUSTOMER_ID integer not null,"
      " PARENT_NO integer, PARENT_LINE smallint,"
      " constraint PK_ORDERS primary key (ORDER_NO, LINE_NO),"
      " constraint FK_ORDERS_CUSTOMER foreign key (CUSTOMER_ID) references \"Customer\"(ID) on delete cascade,"
      " constraint FK_ORDERS_PARENT foreign key (PARENT_NO, PARENT_LINE) references ORDERS(ORDER_NO, LINE_NO))",
      "create table DEPT (ID integer not null primary key, MANAGER_ID integer)",
      "create table EMPLOYEE (ID integer not null primary key, DEPT_ID integer references DEPT(ID),"
      " COUNTRY_NAME D_NAME references COUNTRY(NAME))",
      "alter table DEPT add constraint FK_DEPT_MANAGER foreign key (MANAGER_ID) references EMPLOYEE(ID)"
      " on update cascade on delete set null",
      "create table NOTES_LOG (ID bigint, TXT varchar(100))",
      "create index IX_CUSTOMER_BORN on \"Customer\"(BORN)",
      "create descending index IX_ORDERS_CUST on ORDERS(CUSTOMER_ID, ORDER_NO)",
      "create view V_CUSTOMERS as select ID, \"First Name\" from \"Customer\"",
      "create trigger TR_CUSTOMER_BI for \"Customer\" active before insert position 0 as "
      "begin if (new.ID is null) then new.ID = gen_id(GEN_CUSTOMER, 1); end",
      "create trigger TR_ORDERS_AD for ORDERS inactive after delete position 5 as begin end",
      "create trigger TR_CONNECT on connect as begin end",
      "create procedure ADD_COUNTRY (CODE char(2), NAME varchar(40), FACTOR numeric(9,2), NOTE blob sub_type text) "
      "as begin insert into COUNTRY (CODE, NAME) values (:CODE, :NAME); end",
      "create procedure LIST_COUNTRIES returns (CODE char(2), NAME varchar(40)) as "
      "begin for select CODE, NAME from COUNTRY into :CODE, :NAME do suspend; end",
      "create procedure \"Mixed Proc\" (P1 integer) returns (R1 integer) as begin R1 = P1; suspend; end",
      "declare external function ABS_INT integer returns integer by value entry_point 'IB_UDF_abs' "
      "module_name 'ib_udf'",
      "insert into COUNTRY (CODE, NAME) values ('DE', 'Germany')",
      "insert into COUNTRY (CODE, NAME) values ('AT', 'Austria')",
      "insert into COUNTRY (CODE, NAME) values ('CH', 'Switzerland')",
  };
  return statements;
}

// A fresh database with the sample schema (default character set UTF8).
class TSampleSchemaDatabase : public TIBTestDatabase {
public:
  // The base constructor has already created the empty database, so Connect here opens that file.
  TSampleSchemaDatabase() {
    auto connection = Connect();
    // Each statement runs through ExecuteCustom on the same connection. If one statement fails,
    // the remaining ones never run.
    for (const std::string& sql : SampleSchemaStatements()) connection->ExecuteCustom("CUSTOM", sql);
  }
};

}  // namespace kor::test
