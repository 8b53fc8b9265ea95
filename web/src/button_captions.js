// The buttons' captions at the window's places: the window centres a caption and drops the
// fraction of a pixel left over, so that it starts on a whole pixel. Centred by the browser, a
// caption starts between two pixels, its access key's underline grey at both ends.
export function centreCaptionsOnWholePixels(buttons) {
  for (const button of buttons) {
    const caption = document.createRange();
    caption.selectNodeContents(button);
    const width = caption.getBoundingClientRect().width;
    button.style.textAlign = "left";
    button.style.paddingLeft = `${Math.floor((button.getBoundingClientRect().width - width) / 2)}px`;
  }
}
