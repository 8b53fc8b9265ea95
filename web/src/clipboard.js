// Puts a text on the clipboard exactly as given (carriage returns kept). The asynchronous
// clipboard where the browser offers it; where it does not (a page from a plain http server is
// no secure context) or refuses, the copy command, whose copy event takes the text as it is.
export async function copyToClipboard(text) {
  if (navigator.clipboard?.writeText) {
    try {
      await navigator.clipboard.writeText(text);
      return;
    } catch {
      // refused: the copy command may still be allowed
    }
  }
  if (!copyWithCommand(text)) throw new Error("the browser refused the clipboard");
}

function copyWithCommand(text) {
  let copied = false;
  const putText = (event) => {
    event.clipboardData.setData("text/plain", text);
    event.preventDefault(); // the text given, not the page's selection
    copied = true;
  };
  document.addEventListener("copy", putText, { capture: true });
  try {
    return document.execCommand("copy") && copied;
  } finally {
    document.removeEventListener("copy", putText, { capture: true });
  }
}
