; The Windows installer: a per-user install, without administrator's rights, of the files of the
; window program's zip into %LOCALAPPDATA%\Programs\Orvanta, with a Start-menu entry and an
; uninstaller in the user's Programs and Features. The uninstaller removes every file and folder
; the installer made, its Start-menu entry and its key, and leaves the user's selections
; (HKEY_CURRENT_USER\Orvanta.ini) as they are.
; packaging/windows-installer.sh makes it with makensis, which it gives:
;   VERSION     the project's version, x.y.z
;   PUBLISHER   the holder of the program's copyright, COPYRIGHT its copyright line
;   ICON        the program's .ico
;   INSTALL     a file of the commands that install each file (SetOutPath, File)
;   UNINSTALL   a file of the commands that remove them (Delete, RMDir), deepest first
;   SIZE        the installed files' size in KiB
;   OUTFILE     the installer to write
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvanta"

Name "Orvanta"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Orvanta"
; An install over an earlier one goes where that one went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Orvanta ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Orvanta"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Orvanta ${VERSION} Setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\orvanta.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Orvanta"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section
  SetShellVarContext current
  !include "${INSTALL}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The entry is started in the user's documents, not in the program's folder.
  SetOutPath "$DOCUMENTS"
  CreateShortcut "$SMPROGRAMS\Orvanta.lnk" "$INSTDIR\orvanta.exe" "" "$INSTDIR\orvanta.exe" 0
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Orvanta"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orvanta.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE}
SectionEnd

; File by file and folder by folder, never the whole folder: a folder chosen for the install may
; hold files of the user's, which stay.
Section Uninstall
  SetShellVarContext current
  Delete "$SMPROGRAMS\Orvanta.lnk"
  !include "${UNINSTALL}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; The folder of the user's programs, which the install made if it was not there, goes when no
  ; other program is left in it; Windows makes it again for the next one.
  RMDir "$LOCALAPPDATA\Programs"
  ; Last: the uninstaller runs as a copy of itself in the temporary folder, which the command
  ; that started it does not wait for, and the key's going marks the end of its work.
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
